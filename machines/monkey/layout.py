"""The room Pinball_Monkey: the standard three-row table, without the extra-ball button."""
import table_kit as K

ROOM = "Pinball_Monkey"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS),
               pitch=150, offset=0, top_rows=[900, 1030, 1160], between=[2, 3], depths=[100, 82], tilts=[2, 1, 0])


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=False, extras=())
