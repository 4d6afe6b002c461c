"""The room Pinball_Misterio: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_Misterio"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS), offset=40)


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=())
