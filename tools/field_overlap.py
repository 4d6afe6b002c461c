#!/usr/bin/env python3
"""How alike the machines' fields are.

Every hole, pin, bouncer, stopper and corner of a machine room is put on a 100-pixel grid; the
cells a table uses are its places. Two tables share a field when the places they share are more
than half of the places they use counted together (shared > half of the union). Prints every
pair that does, the worst pairs first, and the count of such pairs.

    python3 tools/field_overlap.py [--all] [--limit 0.5] [ROOMS_DIR]

Exits 1 when a pair shares its field, so it can stand in a check.
"""
import glob
import itertools
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
FIELD = {"hueco", "punta", "rebote", "cuadro", "esquina", "esquina_poker"}
CELL = 100


def places(path):
    with open(path) as f:
        room = json.load(f)
    return {(int(i["x"] // CELL), int(i["y"] // CELL))
            for i in room["instances"] if i["object"] in FIELD}


def main(argv):
    show_all = "--all" in argv
    limit = 0.5
    if "--limit" in argv:
        limit = float(argv[argv.index("--limit") + 1])
    rest = [a for k, a in enumerate(argv) if not a.startswith("--") and (k == 0 or argv[k - 1] != "--limit")]
    folder = rest[0] if rest else os.path.join(ROOT, "resources", "rooms")
    tables = {}
    for path in sorted(glob.glob(os.path.join(folder, "Pinball_*.json"))):
        tables[os.path.basename(path)[len("Pinball_"):-len(".json")]] = places(path)
    rows = []
    for a, b in itertools.combinations(sorted(tables), 2):
        shared = len(tables[a] & tables[b])
        union = len(tables[a] | tables[b])
        rows.append((shared / union if union else 0.0, a, b, shared, union))
    rows.sort(reverse=True)
    over = [r for r in rows if r[0] > limit]
    for ratio, a, b, shared, union in (rows if show_all else over):
        mark = "SHARE" if ratio > limit else "ok"
        print(f"{mark:5} {a:10} {b:10} shared {shared:3} of {union:3} ({ratio:.2f})")
    print(f"{len(over)} of {len(rows)} pairs share their field (shared > {limit:.2f} of the union)")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
