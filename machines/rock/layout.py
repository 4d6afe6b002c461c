"""The room Pinball_Rock: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_Rock"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS),
               pitch=165, offset=14, top_rows=[880, 1000], between=[3, 4])


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=())
