#!/usr/bin/env python3
"""Writes the layouts of the machine rooms to resources/rooms/<room>.json.

Each machine keeps its layout in its own folder (machines/<name>/layout.py, dormant/<name>/
layout.py): a module that names its room (ROOM), may give the variant the tuner works on
(VARIANT) and builds the room with layout(variant=None) from the shared frame kit
tools/table_kit.py. The lamps have a step of their own (tables/lamp_layout.cpp), build/lamp_rooms,
run on the files just written.

Run it from anywhere:  python3 tools/gen_tables.py              (every room)
                       python3 tools/gen_tables.py Pinball_Poker (one room, or a few)
                       python3 tools/gen_tables.py --check [LAMP_ROOMS]
                           (writes nothing; exits 1 when a room file is not what its layout and
                           build/lamp_rooms, or the lamp_rooms binary given, would write)

Every layout is built before any file is written, so a broken layout leaves the rooms as they
were instead of half of them rewritten without their lamps.
"""
import glob
import json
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


def build(rooms):
    """The tables of the rooms named (every room when none), built before anything is written."""
    layouts = machine_layouts()
    unknown = [r for r in rooms if r not in layouts]
    if unknown:
        raise SystemExit("no layout for " + ", ".join(unknown) + "; rooms: " + ", ".join(sorted(layouts)))
    return [layouts[name].layout() for name in rooms or sorted(layouts)]


def check(folder, lamp_rooms):
    """The room files hold what their layouts build, and the lamps what lamp_rooms adds: the
    layout's pieces in order once the lamp objects (lamp_rooms' own) are set aside."""
    lamp_objects = set(subprocess.run([lamp_rooms, "--objects"], check=True, capture_output=True,
                                      text=True).stdout.split())
    stale = 0
    for t in build([]):
        path = os.path.join(folder, t.name + ".json")
        want = json.loads(json.dumps(t.room()))
        try:
            with open(path) as f:
                have = json.load(f)
        except (OSError, ValueError) as e:
            print(f"{path}: {e}")
            stale += 1
            continue
        def pieces(room):
            return [i for i in room.get("instances", []) if i.get("object") not in lamp_objects]
        if any(have.get(k) != want[k] for k in ("name", "width", "height")) or pieces(have) != pieces(want):
            print(f"{path}: not what {t.name}'s layout builds (run python3 tools/gen_tables.py {t.name})")
            stale += 1
    if subprocess.run([lamp_rooms, "--check"]).returncode != 0:
        stale += 1
    return 1 if stale else 0


def main(rooms):
    folder = os.path.join(ROOT, "resources", "rooms")
    lamps = os.path.join(ROOT, "build", "lamp_rooms")
    if rooms[:1] == ["--check"]:
        return check(folder, rooms[1] if len(rooms) > 1 else lamps)
    os.makedirs(folder, exist_ok=True)
    for t in build(rooms):
        print(t.write(folder), len(t.pins), "pins", len(t.holes), "holes")
    if os.path.exists(lamps):
        subprocess.run([lamps], check=True)
    else:
        print("build/lamp_rooms not built: the lamps are not in the rooms yet")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
