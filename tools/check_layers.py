#!/usr/bin/env python3
"""Checks the layer rule of the game folders and lists every break of it:

- an include of a folder above the includer's own (engine/; resources/; core/; tables/; holes/;
  machines/ and dormant/; frontend/; app/, lowest first);
- an include of platform/ outside app/, tests/, tools/ and bench/ (and platform/ itself, which
  sees the engine only);
- a branch on a machine number, or a machine room named in the code, below the machines' own
  folders or above them (core/, tables/, holes/, frontend/, app/): what differs by machine
  belongs to its descriptor or is registered from its folder;
- one of our own objects found by its name string (`each_named("...")`) in those folders: they
  find it by its type, or the object's owner registers what they need;
- a weak symbol in the game folders.

One include goes up on purpose: core/globals.h composes every folder's group of globals
(<folder>/<folder>_globals.h) into the one `globals` that every instance reaches, so the names
stay flat (g.saldo, g.pijas_A); each group's header includes nothing above its own folder.

Exits 1 when it finds any. Run from anywhere:  python3 tools/check_layers.py
(--self-test checks the checker on made-up files).
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

LAYERS = {"engine": 0, "resources": 1, "core": 2, "tables": 3, "holes": 4, "machines": 5, "dormant": 5,
          "frontend": 6, "app": 7}
TOP = {"tests", "tools", "bench"}  # may include any folder
SOURCES = (".h", ".hpp", ".cpp")

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/([^"]*)"', re.M)
COMPOSITION = "core/globals.h"
# mesa == 17, g.mesa != mesa_poker, 4 == mesa, constants named after machine numbers
MESA_TEST = re.compile(r"\bmesa\w*\s*(==|!=|<=|>=|<|>)\s*(\d|mesa_)|\b\d+\s*(==|!=)\s*[\w.]*\bmesa\b")
MESA_NAMED = re.compile(r"\bmesa_\w+\s*=\s*\d")
MESA_SWITCH = re.compile(r"\bswitch\s*\([^)]*\bmesa\b")
# g.mesa == tables::alien, metro != g.mesa: a machine number under a name of its own (a qualified
# constant, or one named after a machine), not another machine number or a call
MACHINE_WORDS = (r"(monkey|jungle|siete|payaso|halloween|misterio|dracula|metro|poker|alien|dinosaurs|cute|rock"
                 r"|pac|carnival|carnaval|card_board|time_balls|fruit_board)")
MESA_CONSTANT = re.compile(r"\bmesa\s*(==|!=)\s*((\w+::)+(?!\w*mesa\b)\w+|" + MACHINE_WORDS + r")\b(?!\s*[(.:])"
                           r"|\b((\w+::)+(?!\w*mesa\b)\w+|" + MACHINE_WORDS + r")\s*(==|!=)\s*[\w.>-]*\bmesa\b")
# a machine's room named in the code ("Pinball_PAC"): a branch on the machine by its room
ROOM_NAME = re.compile(r'"Pinball_\w*"')
# one of our own objects found by its name string instead of its type
NAME_LOOKUP = re.compile(r"\b(each_named|first_named|exists_named|count_named)\s*\(")
# the folders that hold no branch on a machine number (the machines' own folders may)
NO_MACHINE_BRANCH = {"core", "tables", "holes", "frontend", "app"}
WEAK = re.compile(r"__attribute__\s*\(\(\s*weak\s*\)\)|#\s*pragma\s+weak")


def strip_comments_only(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def strip_comments(text):
    # string literals say nothing about the code's branches
    return re.sub(r'"(\\.|[^"\\\n])*"', '""', strip_comments_only(text))


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def check_file(rel, text):
    folder = rel.split("/", 1)[0]
    found = []
    for m in INCLUDE.finditer(text):
        target = m.group(1)
        where = f"{rel}:{line_of(text, m.start())}"
        if target == "platform":
            if folder not in ("app", "platform") and folder not in TOP:
                found.append(f"{where}: includes platform/ (only app/, tests, tools and bench may)")
            continue
        if folder == "platform":
            if target not in ("platform", "engine"):
                found.append(f"{where}: platform/ includes {target}/ (it sees the engine only)")
            continue
        if folder in TOP or folder not in LAYERS or target not in LAYERS:
            continue
        if rel == COMPOSITION and m.group(2) == f"{target}_globals.h":
            continue
        if LAYERS[target] > LAYERS[folder]:
            found.append(f"{where}: {folder}/ includes {target}/, a layer above it")
    code = strip_comments(text)
    if folder in NO_MACHINE_BRANCH:
        for rx in (MESA_TEST, MESA_NAMED, MESA_SWITCH, MESA_CONSTANT):
            for m in rx.finditer(code):
                found.append(f"{rel}:{line_of(code, m.start())}: machine-number branch in {folder}/: "
                             f"{code[m.start():code.find(chr(10), m.start())].strip()}")
        for m in NAME_LOOKUP.finditer(code):
            found.append(f"{rel}:{line_of(code, m.start())}: object found by its name in {folder}/: {m.group(1)}")
        uncommented = strip_comments_only(text)
        for m in ROOM_NAME.finditer(uncommented):
            found.append(f"{rel}:{line_of(uncommented, m.start())}: machine room named in {folder}/: {m.group(0)}")
    if folder in LAYERS:
        for m in WEAK.finditer(code):
            found.append(f"{rel}:{line_of(code, m.start())}: weak symbol")
    return found


def self_test():
    """Each kind of break is found, and what keeps the rule is not."""
    cases = [
        ("core/x.cpp", '#include "holes/system_tab.h"\n', 1),
        ("core/x.cpp", '#include "engine/engine.h"\n#include "core/game.h"\n', 0),
        ("holes/x.cpp", '#include "tables/azar.h"\n#include "core/game.h"\n', 0),
        ("machines/poker/x.cpp", '#include "dormant/time_balls/time_balls.h"\n', 0),
        ("tables/x.cpp", '#include "machines/poker/poker_cards.h"\n', 1),
        ("frontend/x.cpp", '#include "platform/sdl/sdl_canvas.h"\n', 1),
        ("app/x.cpp", '#include "platform/sdl/sdl_canvas.h"\n', 0),
        ("platform/x.cpp", '#include "core/game.h"\n', 1),
        ("core/globals.h", '#include "machines/machines_globals.h"\n', 0),
        ("core/game.h", '#include "machines/machines_globals.h"\n', 1),
        ("core/x.cpp", "if (g.mesa == 17) f();\n", 1),
        ("core/x.cpp", "constexpr double mesa_poker = 17;\n", 1),
        ("core/x.cpp", "switch (static_cast<int>(g.mesa)) {}\n", 1),
        ("core/x.cpp", "// on Poker (mesa == 17) the hand is paid\nf(\"mesa == 1\");\n", 0),
        ("holes/x.cpp", "if (g.mesa == 17) f();\n", 1),
        ("tables/x.cpp", "const int from = g.mesa == 4 ? 11 : 10;\n", 1),
        ("frontend/x.cpp", "constexpr int mesa_halloween = 5;\n", 1),
        ("holes/x.cpp", "if (l.mesa == m) s = find(l);\n", 0),
        ("tables/x.cpp", "if (game().g.mesa == tables::alien) set_sprite(s);\n", 1),
        ("tables/x.cpp", "const int base = g.mesa != metro ? 17 : 0;\n", 1),
        ("tables/x.cpp", "if (kinds::poker == g.mesa) f();\n", 1),
        ("core/x.cpp", "return mesa == last_machine_lookup.mesa ? a : b;\n", 0),
        ("core/x.cpp", "const bool whole = mesa == std::floor(mesa);\n", 0),
        ("core/x.cpp", "if (m->mesa == d.mesa) throw e;\n", 0),
        ("machines/poker/x.cpp", "if (g.mesa != 17) return;\n", 0),
        ("tables/x.cpp", 'if (gm.room_is("Pinball_Carnaval")) f();\n', 1),
        ("core/x.cpp", "// the Pinball_PAC balls are small\n", 0),
        ("machines/pac/x.cpp", 'if (gm.room_is("Pinball_PAC")) f();\n', 0),
        ("core/x.cpp", 'bool t = game().exists_named("bola_tiempo");\n', 1),
        ("frontend/x.cpp", 'for (auto* c : game().each<niveles>()) c->destroy();\n', 0),
        ("core/x.h", "void f() __attribute__((weak));\n", 1),
    ]
    bad = 0
    for rel, text, want in cases:
        got = len(check_file(rel, text))
        if got != want:
            print(f"self-test: {rel} {text.strip()!r}: {got} break(s), want {want}")
            bad += 1
    return 1 if bad else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    problems = []
    for top in sorted(set(LAYERS) | {"platform"}):
        base = os.path.join(ROOT, top)
        for dirpath, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, ROOT).replace(os.sep, "/")
                with open(path, encoding="utf-8") as f:
                    problems += check_file(rel, f.read())
    for p in sorted(problems):
        print(p)
    if problems:
        print(f"{len(problems)} break(s) of the layer rule", file=sys.stderr)
        return 1
    print("layers hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
