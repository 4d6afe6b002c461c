"""The room Pinball_Cartas: the card board of machine 12, 1700 x 3750, a third size beside the
standard tables and the Poker table: the Poker table's card field (its 53 holes by card id, its
corners, pins and conveyor), set 250 px lower and with the launch lane 200 px further right, so
that the pay table fits above it at the marker's rows (x 283, 800 and 1320, y 750 to 1097), with
the board's 60 lamps over it."""
import os

import table_kit as K

ROOM = "Pinball_Cartas"
W, H = 1700, 3750
WIDER, LOWER = 200, 250
# Lamp k stands over the card of hole k: one row per suit (pijas, corazon, diamante, flor), two
# to ace, and a row of the joker, the five bonus counters and the last one.
LAMP_X0, LAMP_DX, LAMP_Y0, LAMP_DY = 150, 78, 170, 96
# Holes by board rank (2..14) and suit (1..4), as the card ids give them.
BY_RANK = {2: [17, 47, 37, 7], 3: [24, 15, 39, 28], 4: [21, 51, 33, 3], 5: [5, 35, 49, 19], 6: [14, 41, 43, 10],
           7: [12, 25, 29, 42], 8: [30, 45, 9, 26], 9: [50, 20, 4, 34], 10: [36, 6, 18, 48], 11: [44, 11, 13, 40],
           12: [32, 2, 22, 52], 13: [46, 16, 8, 38], 14: [1, 31, 53, 23]}


def poker():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "machines", "poker", "layout.py")
    return K.load_layout(path, "layout_poker_field")


def lamps():
    out = []
    for r in range(2, 15):
        for s in range(4):
            out.append((BY_RANK[r][s], LAMP_X0 + (r - 2) * LAMP_DX, LAMP_Y0 + s * LAMP_DY))
    for j, k in enumerate([27, 54, 55, 56, 57, 58, 59, 60]):
        out.append((k, LAMP_X0 + (j + 2) * LAMP_DX, LAMP_Y0 + 4 * LAMP_DY))
    return out


def layout(variant=None):
    p = poker().layout(variant)
    t = K.Table(ROOM, W, H)
    lane = {"palanca", "disepensador", "limitante", "esquina"}
    for d in p.items:
        o, x, y = d["object"], d["x"], d["y"]
        if o in ("controles", "luz_poker"):
            continue  # the Poker table's own pieces
        d = dict(d)
        if o == "punta" and y < 900:
            continue  # the pay table stands there
        if o == "rebote":
            if y == 0:
                d["xscale"] = round(W / 32, 4)  # the ceiling
                t.add(d)
                continue
            if x >= 1300:
                d["x"] = x + WIDER  # the lane's walls
            d["yscale"] = round(d["yscale"] + LOWER / 32, 4)
            t.add(d)
            continue
        if o in lane or (o == "punta" and x >= 1300) or (o == "cuadro" and x >= 1300):
            d["x"] = x + WIDER
        if o == "esquina" and d.get("angle") == -45:
            # the long corner from the lane's top into the ceiling stays where it meets the lane
            d["x"] = x + WIDER
            t.add(d)
            continue
        if y > 800 and o != "fondos_500":
            d["y"] = y + LOWER
        if o == "hueco":
            d["idd"] = d.pop("ide")
        t.add(d)
    for (k, x, y) in lamps():
        t.add(K.inst("tablero", x, y, idd=k, sprite="s_tablero_cartas", depth=-2))
    t.add(K.inst("poker_premio_jaja", -5000, -5000, depth=-4))
    t.add(K.inst("fondo_cartas", 0, 0, depth=9000))
    t.pins = [(d["x"], d["y"]) for d in t.items if d["object"] == "punta"]
    t.holes = [(d["x"], d["y"], {"idd": d["idd"]}) for d in t.items if d["object"] == "hueco"]
    return t
