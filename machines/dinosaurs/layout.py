"""The room Pinball_Dinosaurs: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_Dinosaurs"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS), offset=15)


def extras():
    """The machine's own pieces, placed after the buttons."""
    return [K.inst("Rodillos_5x5", 300 + 150 * k, 560, idhe=k, depth=-5) for k in range(1, 4)]


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=extras())
