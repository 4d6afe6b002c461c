#!/usr/bin/env python3
"""Writes the layouts of the machine rooms to resources/rooms/<room>.json.

Each machine keeps its layout in its own folder (machines/<name>/layout.py, dormant/<name>/
layout.py): a module that names its room (ROOM), may give the variant the tuner works on
(VARIANT) and builds the room with layout(variant=None) from the shared frame kit
tools/table_kit.py. The lamps have a step of their own (tables/lamp_layout.cpp), build/lamp_rooms,
run on the files just written.

Run it from anywhere:  python3 tools/gen_tables.py              (every room)
                       python3 tools/gen_tables.py Pinball_Poker (one room, or a few)
"""
import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

import table_kit as K  # noqa: E402  (found through the path above)


def machine_layouts():
    """Every machine layout module by room name."""
    found = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "machines", "*", "layout.py")) +
                       glob.glob(os.path.join(ROOT, "dormant", "*", "layout.py"))):
        folder = os.path.basename(os.path.dirname(path))
        module = K.load_layout(path, "layout_" + folder)
        if module.ROOM in found:
            raise SystemExit(f"{path}: room {module.ROOM} already laid out by {found[module.ROOM].__file__}")
        found[module.ROOM] = module
    return found


def main(rooms):
    folder = os.path.join(ROOT, "resources", "rooms")
    os.makedirs(folder, exist_ok=True)
    layouts = machine_layouts()
    unknown = [r for r in rooms if r not in layouts]
    if unknown:
        raise SystemExit("no layout for " + ", ".join(unknown) + "; rooms: " + ", ".join(sorted(layouts)))
    for name in rooms or sorted(layouts):
        t = layouts[name].layout()
        print(t.write(folder), len(t.pins), "pins", len(t.holes), "holes")
    lamps = os.path.join(ROOT, "build", "lamp_rooms")
    if os.path.exists(lamps):
        subprocess.run([lamps], check=True)
    else:
        print("build/lamp_rooms not built: the lamps are not in the rooms yet")


if __name__ == "__main__":
    main(sys.argv[1:])
