"""The room Pinball_Alien: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_Alien"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS),
               pitch=145, offset=10, top_rows=[890, 1010], between=[2, 4])


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=())
