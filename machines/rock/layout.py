"""The room Pinball_Rock: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_Rock"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS), offset=45)


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=())
