#!/usr/bin/env python3
"""Kills the game at random instants while it saves, and checks after every kill that each save
file still parses and that the balance and the name survive.

    tools/kill_test.py [--kills N] [--binary build/pinball] [--seed S]

Each run starts the real binary headless on one storage folder holding a named save
(balance 54,321) and its backup, enters the shop and taps a ball skin every other frame: every
tap rewrites savedata.ini whole (start-up rewrites it and mesitas.ini too). The run is killed
with SIGKILL after a random delay drawn over the length of a whole run. Exit status 0 when every
check held, 1 otherwise; the figures are printed at the end.
"""
import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BALANCE = "54321"
SAVE = '[Usuario]\nName="Ana"\nID="41"\n[save1]\nsaldo 1=%s\ntipo_menu=1\n' % BALANCE
SKINS_Y = 720
SKINS_X = [160, 380, 600, 820, 1040]


def parse_ini(text):
    """The sections of an INI text as dicts; None when a line is neither a section, a key line,
    a comment nor blank (a torn or foreign file)."""
    if text.startswith("\ufeff"):
        text = text[1:]
    sections, cur = {}, None
    for raw in text.split("\n"):
        line = raw.strip(" \t\r\v\f")
        if not line or line[0] in ";#":
            continue
        if re.search(r"[\x00-\x08\x0a-\x1f\x7f]", line):
            return None
        if line[0] == "[" and line[-1] == "]":
            cur = sections.setdefault(line[1:-1].strip(), {})
            continue
        if "=" not in line or cur is None:
            return None
        k, v = line.split("=", 1)
        cur.setdefault(k.strip(), v.strip())
    return sections


def check_folder(d, problems, kill_no):
    def bad(msg):
        problems.append("kill %d: %s" % (kill_no, msg))

    for name in ("savedata.ini", "savedata.bak", "mesitas.ini"):
        p = os.path.join(d, name)
        if name == "savedata.ini" and not os.path.isfile(p):
            bad("savedata.ini is missing")
            continue
        if not os.path.isfile(p):
            continue
        with open(p, "rb") as f:
            raw = f.read()
        try:
            text = raw.decode("utf-8")
        except UnicodeDecodeError:
            bad("%s is not UTF-8" % name)
            continue
        doc = parse_ini(text)
        if doc is None or not doc:
            bad("%s does not parse (%d bytes)" % (name, len(raw)))
            continue
        if name == "mesitas.ini":
            if len(doc.get("mesas", {})) != 20:
                bad("mesitas.ini holds %d of its 20 keys" % len(doc.get("mesas", {})))
            continue
        if doc.get("save1", {}).get("saldo 1") != BALANCE:
            bad("%s balance is %r" % (name, doc.get("save1", {}).get("saldo 1")))
        if doc.get("Usuario", {}).get("Name") != '"Ana"':
            bad("%s lost the name" % name)
        if name == "savedata.ini" and len(doc.get("save", {})) not in (0, 249):
            bad("savedata.ini holds %d of the 249 prize flags" % len(doc.get("save", {})))
    if os.path.exists(os.path.join(d, "savedata.bad")):
        bad("a save was found broken (savedata.bad)")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--kills", type=int, default=1000)
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "pinball"))
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--taps", type=int, default=300)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="pinball_kill_")
    d = os.path.join(work, "D")
    os.makedirs(d)
    with open(os.path.join(d, "savedata.ini"), "w") as f:
        f.write(SAVE)
    shutil.copy(os.path.join(d, "savedata.ini"), os.path.join(d, "savedata.bak"))
    script = os.path.join(work, "taps.txt")
    with open(script, "w") as f:
        for k in range(args.taps):
            f.write("%d tap %d %d\n" % (60 + 2 * k, SKINS_X[k % 5], SKINS_Y))
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    cmd = [args.binary, "--headless", "--data-dir", d, "--room", "Tienda", "--input", script, "--mute"]

    # The length of a whole run, so that the kills spread over all of it.
    t0 = time.monotonic()
    full = subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    run_s = time.monotonic() - t0
    if full.returncode != 0:
        print("kill_test: a whole run failed: %s" % full.stderr.decode(errors="replace"), file=sys.stderr)
        return 1

    problems, mid_save, finished, swept = [], 0, 0, 0
    for i in range(1, args.kills + 1):
        before = os.stat(os.path.join(d, "savedata.ini")).st_mtime_ns
        p = subprocess.Popen(cmd + ["--seed", str(i)], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0, run_s * 1.1))
        if p.poll() is None:
            p.send_signal(signal.SIGKILL)
        else:
            finished += 1
        p.wait()
        if os.stat(os.path.join(d, "savedata.ini")).st_mtime_ns != before:
            mid_save += 1  # the run had written the save at least once before it died
        swept += sum(1 for n in os.listdir(d) if ".tmp." in n)
        check_folder(d, problems, i)
        if len(problems) > 20:
            break

    # A last whole run reads the balance back.
    state = os.path.join(work, "state.json")
    last = subprocess.run(cmd + ["--state", state], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    import json
    saldo = json.load(open(state))["saldo"] if last.returncode == 0 else None
    if saldo != int(BALANCE):
        problems.append("the run after the kills starts with a balance of %r" % saldo)
    leftover = [n for n in os.listdir(d) if ".tmp." in n]
    if leftover:
        problems.append("temporaries left after a whole run: %s" % leftover)

    print("kill_test: %d runs killed at random instants over %.2f s (a whole run), %d finished before the kill"
          % (args.kills - finished, run_s, finished))
    print("kill_test: %d of them had rewritten savedata.ini before dying; %d temporaries of killed writes seen "
          "(swept at the next start)" % (mid_save, swept))
    print("kill_test: every file parsed and the balance %s and the name survived: %s"
          % (BALANCE, "yes" if not problems else "NO"))
    for pr in problems[:20]:
        print("  " + pr)
    shutil.rmtree(work, ignore_errors=True)
    return 0 if not problems else 1


if __name__ == "__main__":
    sys.exit(main())
