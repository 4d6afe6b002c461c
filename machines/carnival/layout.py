"""The room Pinball_Carnaval: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_Carnaval"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS), pitch=125, offset=25)


def extras():
    """The machine's own pieces, placed after the buttons."""
    return [K.inst("carnaval_ruleta", 500, 360, depth=-5)]


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=extras())
