"""The room Pinball_Cartas: the card board of machine 12, 1700 x 3750, a third size beside the
standard tables and the Poker table, wide enough for the pay table at the marker's rows (x 283,
800 and 1320, y 750 to 1097) under the board's 60 lamps. Its field is its own: three long rows of
eleven card holes over catch bars, a short row of eight, twelve more on the conveyor, under four
rows of wide-set pins; a hole's number is its card id."""
import table_kit as K

ROOM = "Pinball_Cartas"
W, H = 1700, 3750
# Lamp k stands over the card of hole k: one row per suit (pijas, corazon, diamante, flor), two
# to ace, and a row of the joker, the five bonus counters and the last one.
LAMP_X0, LAMP_DX, LAMP_Y0, LAMP_DY = 120, 76, 170, 96
# Holes by board rank (2..14) and suit (1..4), as the card ids give them.
BY_RANK = {2: [17, 47, 37, 7], 3: [24, 15, 39, 28], 4: [21, 51, 33, 3], 5: [5, 35, 49, 19], 6: [14, 41, 43, 10],
           7: [12, 25, 29, 42], 8: [30, 45, 9, 26], 9: [50, 20, 4, 34], 10: [36, 6, 18, 48], 11: [44, 11, 13, 40],
           12: [32, 2, 22, 52], 13: [46, 16, 8, 38], 14: [1, 31, 53, 23]}


def lamps():
    out = []
    for r in range(2, 15):
        for s in range(4):
            out.append((BY_RANK[r][s], LAMP_X0 + (r - 2) * LAMP_DX, LAMP_Y0 + s * LAMP_DY))
    for j, k in enumerate([27, 54, 55, 56, 57, 58, 59, 60]):
        out.append((k, LAMP_X0 + (j + 2) * LAMP_DX, LAMP_Y0 + 4 * LAMP_DY))
    return out


# The tuner's limits on this table: how far a hole may move up and down over its bar, and
# sideways on the conveyor (the lane's wall stands further right than on the standard tables).
TUNE_LIMITS = (-70, 50, 8, 110, 1430, 100)
# The lane, lever and dispenser at the right, the button strip under the field, the gate under
# the pay table's last row.
VARIANT = dict(size=(W, H), frame=dict(c_line=851, lever=(1620, 3668), disp=(1620, 3218), lane_face=1545,
                                       right_face=1685),
               wall_drop=0, strip_top=3490,
               rows=K.tuned_rows(__file__, [K.row(1640, 11, 110, 1310), K.row(2000, 11, 160, 1350),
                                            K.row(2360, 11, 130, 1420), K.row(2720, 8, 230, 1060),
                                            K.row(3200, 12, 130, 1430)]),
               depths=[100, 94, 88, 82], tilts=[2, 2, 1, 1, 0], between=[2, 2, 2, 3],
               top_rows=[1200, 1300, 1400, 1500], pitch=140, offset=20)


# Full pulls all come down from the ceiling on one line, and hardly a ball reaches the right of
# the field by itself: a pin in that line, between the lamps and the pay table, throws them right,
# and a second one where they come down again sends some on to the right and some back left.
# Over the conveyor's right end a third one throws what runs down the pin-free right side back
# over the last cards, which it would otherwise pass by (close enough to the wall that no ball
# wedges between them).
SPLIT_PINS = [(545, 615), (732, 632), (1444, 3050)]


def layout(variant=None):
    extras = [K.inst("tablero", x, y, idd=k, sprite="s_tablero_cartas", depth=-2) for (k, x, y) in lamps()]
    extras += [K.inst("punta", x, y, depth=75) for (x, y) in SPLIT_PINS]
    extras += [K.inst("poker_premio_jaja", -5000, -5000, depth=-4), K.inst("fondo_cartas", 0, 0, depth=9000)]
    return K.standard(ROOM, variant or VARIANT, extra_ball=True, extras=extras)
