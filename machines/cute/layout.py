"""The room Pinball_Cute: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_Cute"
VARIANT = dict(rows=K.tuned_rows(__file__, [K.row(1360, 9, 110, 930), K.row(1760, 9, 130, 930),
                                        K.row(2250, 8, 110, 920)]),
               offset=10, pitch=120,
               # the right lamp board comes down to y 662, beside where the gate would stand
               wall_drop=40)


def extras():
    """The machine's own pieces, placed after the buttons."""
    # two decorations, hidden from the start
    return [K.inst("deco_cute", 150, 250, visible=False, depth=-5),
            K.inst("deco_cute", 450, 250, visible=False, depth=-5)]


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=extras())
