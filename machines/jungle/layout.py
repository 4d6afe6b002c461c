"""The room Pinball_Jungle: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_Jungle"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS), offset=30)


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=())
