"""The room Pinball_Payaso: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_Payaso"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS), offset=20)


def extras():
    """The machine's own pieces, placed after the buttons."""
    return [K.inst("azar", 600, 330, depth=-5)]


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=extras())
