#!/usr/bin/env python3
"""Moves the holes of a table until every hole takes about the same share of the balls.

Plays the table with build/table_drop again and again. A hole of a row over a catch bar that
takes too many balls is raised a little above its bar (it then overlaps fewer of the balls that
touch the bar), one that takes too few is lowered, and one that is as low as it goes and still
short moves toward its busier neighbour. On the conveyor row each hole takes what lands
between it and the hole before it, so the holes move sideways until the shares add up. The
best layout found (the fewest empty holes, then the largest smallest share) is written to the
machine's tuning.json beside its layout.py, which the layout reads, each time it improves, so a
run stopped early keeps its best and a new run starts from it.

A table of entrances side by side (its layout gives SLOTS, the dividers' x from wall to wall,
and builds the room from such a list) is tuned by its dividers instead: an entrance that takes
too many balls narrows, one that takes too few widens.

    python3 tools/tune_tables.py Pinball_Monkey [iterations] [balls] [gain]
"""
import copy
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import gen_tables as G  # noqa: E402
import table_kit as K  # noqa: E402

DROP = os.path.join(ROOT, "build", "table_drop")
ROOMS = os.path.join(ROOT, "resources", "rooms")


# How far a hole may move up and down over its bar, and sideways on the conveyor: lowest and
# highest offset, largest step, leftmost and rightmost x, least gap between two holes. A layout
# may give its own (TUNE_LIMITS).
LIMITS = (-70, 50, 8, 110, 930, 100)


def drop(machine, v, balls, seed):
    """Writes the room the layout builds from v and plays it: the table and table_drop's report."""
    t = machine.layout(v)
    t.write(ROOMS)
    out = subprocess.run([DROP, "--room", machine.ROOM, "--balls", str(balls), "--seed", str(seed), "--rooms", ROOMS],
                         capture_output=True, text=True).stdout
    return t, json.loads(out)


def play(machine, v, balls, seed):
    t, d = drop(machine, v, balls, seed)
    # the shares in the order the holes stand, row by row, whatever ids the holes carry
    ids = [h[2].get("idd", h[2].get("ide")) for h in t.holes]
    return d, [d["holes"].get(str(i), 0) for i in ids]


# The narrowest entrance: its gap between the dividers stays well wider than the small ball.
MIN_SLOT = 64


def tune_slots(machine, iters, balls):
    bounds = list(machine.SLOTS)
    n = len(bounds) - 1
    best = None
    for it in range(iters):
        _, d = drop(machine, bounds, balls, 1 + it % 5)
        vals = [d["holes"].get(str(i), 0) for i in range(1, n + 1)]
        print(it, "settled", d["settled"], "min", min(vals), "stuck", d["stuck"], vals, flush=True)
        score = (-d["stuck"], min(vals))
        if best is None or score > best[0]:
            best = (score, list(bounds))
        mean = sum(vals) / n
        widths = [b - a for a, b in zip(bounds, bounds[1:])]
        # a gentle step toward widths in inverse proportion to the shares
        want = [w * (mean / max(v, 1)) ** 0.5 for w, v in zip(widths, vals)]
        # scaled to fill the field, the narrowest held at the least width
        room = bounds[-1] - bounds[0]
        for _ in range(n):
            free = [w for w in want if w > MIN_SLOT]
            k = (room - MIN_SLOT * (n - len(free))) / sum(free)
            want = [max(MIN_SLOT, w * k) if w > MIN_SLOT else MIN_SLOT for w in want]
        x = bounds[0]
        for j in range(1, n):
            x += want[j - 1]
            bounds[j] = round(x, 1)
    K.write_tuning(machine.__file__, best[1])
    machine.layout(best[1]).write(ROOMS)
    print("best", best[0], "written; run tools/gen_tables.py to add the lamps")


def main():
    name = sys.argv[1]
    iters = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    balls = int(sys.argv[3]) if len(sys.argv) > 3 else 800
    gain = float(sys.argv[4]) if len(sys.argv) > 4 else 5
    machine = G.machine_layouts()[name]
    if hasattr(machine, "SLOTS"):
        return tune_slots(machine, iters, balls)
    v = copy.deepcopy(machine.VARIANT)
    lo, hi, step, xmin, xmax, gap = getattr(machine, "TUNE_LIMITS", LIMITS)
    rows = [[y, [list(h) if isinstance(h, (list, tuple)) else [h, 0] for h in xs]] for (y, xs) in v["rows"]]
    total = sum(len(r[1]) for r in rows)
    best = None
    for it in range(iters):
        v["rows"] = [(y, [tuple(h) for h in xs]) for y, xs in rows]
        d, vals = play(machine, v, balls, 1 + it % 5)
        target = d["settled"] / total
        zeros = sum(1 for x in vals if x == 0)
        score = (-zeros, min(vals), d["settled"] >= 0.994 * balls)
        print(it, "settled", d["settled"], "min", min(vals), "zeros", zeros, vals, flush=True)
        if best is None or score > best[0]:
            best = (score, copy.deepcopy(v))
            K.write_tuning(machine.__file__, v["rows"])  # kept as it goes: a stopped run resumes from it
        k = 0
        for r, (y, xs) in enumerate(rows):
            last = r == len(rows) - 1
            share = vals[k:k + len(xs)]
            k += len(xs)
            if not last:
                for j, h in enumerate(xs):
                    err = (share[j] - target) / target
                    h[1] = max(lo, min(hi, h[1] - max(-step, min(step, gain * err))))
                    if h[1] >= hi - 1 and err < -0.3:
                        left = share[j - 1] if j > 0 else -1
                        right = share[j + 1] if j + 1 < len(xs) else -1
                        h[0] += -10 if left > right else 10
            else:
                cum = 0
                for j, h in enumerate(xs[:-1]):
                    cum += share[j]
                    h[0] -= max(-15, min(15, 8 * (cum - (j + 1) * target) / target))
            xs.sort(key=lambda h: h[0])
            xs[0][0] = max(xmin, xs[0][0])
            for j in range(1, len(xs)):
                xs[j][0] = max(xs[j][0], xs[j - 1][0] + gap)
            if xs[-1][0] > xmax:
                xs[-1][0] = xmax
                for j in range(len(xs) - 2, -1, -1):
                    xs[j][0] = min(xs[j][0], xs[j + 1][0] - gap)
            for h in xs:
                h[0], h[1] = round(h[0]), round(h[1])
    K.write_tuning(machine.__file__, best[1]["rows"])
    machine.layout(best[1]).write(ROOMS)
    print("best", best[0], "written; run tools/gen_tables.py to add the lamps")


if __name__ == "__main__":
    main()
