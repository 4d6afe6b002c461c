"""The room Pinball_Halloween: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_Halloween"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS), pitch=125, offset=40)


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=())
