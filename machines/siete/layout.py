"""The room Pinball_777: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_777"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS), offset=10)


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=())
