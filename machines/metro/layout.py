"""The room Pinball_Metro: the standard three-row table."""
import table_kit as K

ROOM = "Pinball_Metro"
VARIANT = dict(rows=K.tuned_rows(__file__, K.STANDARD_ROWS), offset=0,
               # the pay column of the lamps runs down the right of the field to y 916
               keep_clear=[(832, 626, 916, 916)])


def extras():
    """The machine's own pieces, placed after the buttons."""
    # side by side between the lamp board and line 9's column; the five 70-px lines of "loco"
    # hang below the multipliers down to y 780, clear of the first pins (x follows the route set)
    return [K.inst("logica_metro", 420 + 120 * i, 400, moding=m, depth=15)
            for i, m in enumerate(["facil", "medio", "dificil", "loco"])]


def layout(variant=None):
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=extras())
