#!/usr/bin/env python3
"""Writes the two fruit-board rooms, resources/rooms/Pinball_Frutas_101.json and _102.json.

These are not ball tables: no walls, pins or lever, only the board's pieces at the points the
board's art is painted for (dormant/fruit_board/fruit_art.cpp). Run from the repository root.
"""
import json
import os

STEP = 153


def cell_point(n):
    if 1 <= n <= 7:
        return 145 + STEP * (n - 1), 397
    if 8 <= n <= 13:
        return 1063, 397 + STEP * (n - 7)
    if 14 <= n <= 19:
        return 1063 - STEP * (n - 13), 1315
    return 145, 1315 - STEP * (n - 19)


def bet_x(f):
    return 600 + (f - 5) * 128


def inst(obj, x, y, depth=0, **fields):
    d = {"object": obj, "x": x, "y": y, "depth": depth}
    d.update(fields)
    return d


def room(mesa):
    high = mesa == 102
    pieces = [
        inst("obj_controlcuad", 0, 0, 10000),
        inst("room_controller", 0, 0, -100),
        inst("deco_08", 80, 150, -10),
    ]
    pieces += [inst("obj_fruta", *cell_point(n), 50, fruta=n) for n in range(1, 25)]
    for f in range(1, 10):
        pieces.append(inst("obj_boton", bet_x(f), 1980, 0, fruta=f))
        # The display's digits end 62 px (101) or 10 px (102) right of it: over the window.
        pieces.append(inst("obj_frutapuesta", bet_x(f) + 39 - (10 if high else 62), 1790, -5, fruta=f))
    pieces += [
        inst("obj_go", 600, 2400),
        inst("obj_apostador", 170, 1650, 0, idd=1),
        inst("obj_pasacreditos", 460, 1650, 0, idd=1),
        inst("obj_pasacreditos", 740, 1650, 0, idd=2),
        inst("obj_apostador", 1030, 1650, 0, idd=2),
        inst("obj_luzapuesta", 600, 1150, -20),
        inst("obj_numapuesta", 604, 1027, -20),
    ]
    if high:
        counters = [(1, 586, 560), (3, 956, 560), (5, 586, 700), (6, 956, 700), (8, 586, 840), (7, 956, 840)]
        pieces += [inst("FRESASCONT", 330 + 137 * k, 950, -5, fid=k + 1) for k in range(5)]
    else:
        counters = [(1, 960, 580), (3, 960, 730), (7, 960, 900)]
    pieces += [inst("puntajes", x, y, -5, idd=i) for i, x, y in counters]
    return {"name": "Pinball_Frutas_%d" % mesa, "width": 1200, "height": 2732, "instances": pieces}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "resources", "rooms")
    for mesa in (101, 102):
        r = room(mesa)
        with open(os.path.join(out, r["name"] + ".json"), "w") as f:
            json.dump(r, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
