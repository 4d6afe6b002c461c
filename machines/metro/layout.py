"""The room Pinball_Metro: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_Metro"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS), offset=0,
               # the pay column of the lamps runs down the right of the field to y 916
               keep_clear=[(832, 626, 916, 916)])


def extras():
    """The machine's own pieces, placed after the buttons."""
    # the panels' five 70-px lines hang below them, clear of the first pins
    return [K.inst("logica_metro", 420 + 120 * i, 640, moding=m, depth=-5)
            for i, m in enumerate(["facil", "medio", "dificil", "loco"])]


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=extras())
