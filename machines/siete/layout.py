"""The room Pinball_777: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_777"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS),
               pitch=160, offset=12, top_rows=[880, 1000, 1120], between=[2, 3])


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=())
