"""The room Pinball_Carnaval: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_Carnaval"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS),
               pitch=115, offset=12, top_rows=[940, 1070], between=[3, 3])


def extras():
    """The machine's own pieces, placed after the buttons."""
    # the wheel fills the band right of its group board, above the line boards; balls pass
    # in front of it as they do of the lamp boards
    return [K.inst("carnaval_ruleta", 764, 456, depth=15)]


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=extras())
