#!/usr/bin/env python3
"""Runs a Google Benchmark program of two builds in turn, several rounds, and prints each
benchmark's median time in both and their ratio. Alternating rounds keeps a busy machine fair.

  bench/side_by_side.py OLD_BUILD NEW_BUILD [PROGRAM] [--filter REGEX] [--rounds N]

e.g. bench/side_by_side.py ../old/build build bench_table_frame --filter poker
Benchmarks that only one build has are shown with its figure alone.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys


def run_once(program, flt, min_time):
    args = [program, "--benchmark_format=json", f"--benchmark_min_time={min_time}"]
    if flt:
        args.append(f"--benchmark_filter={flt}")
    out = subprocess.run(args, capture_output=True, text=True, check=True).stdout
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    return {b["name"]: b["real_time"] * scale[b["time_unit"]] for b in json.loads(out)["benchmarks"]}  # microseconds


def main():
    p = argparse.ArgumentParser()
    p.add_argument("old")
    p.add_argument("new")
    p.add_argument("program", nargs="?", default="bench_table_frame")
    p.add_argument("--filter", default="")
    p.add_argument("--rounds", type=int, default=7)
    p.add_argument("--min-time", default="0.5")
    a = p.parse_args()
    builds = {"old": os.path.join(a.old, a.program), "new": os.path.join(a.new, a.program)}
    times = {"old": {}, "new": {}}
    for r in range(a.rounds):
        for k in ("old", "new") if r % 2 == 0 else ("new", "old"):
            for name, t in run_once(builds[k], a.filter, a.min_time).items():
                times[k].setdefault(name, []).append(t)
    names = list(dict.fromkeys(list(times["old"]) + list(times["new"])))
    print(f"{'benchmark':28} {'old us':>10} {'new us':>10} {'new/old':>8}   (medians of {a.rounds} alternated rounds)")
    for n in names:
        o = statistics.median(times["old"][n]) if n in times["old"] else None
        w = statistics.median(times["new"][n]) if n in times["new"] else None
        fo = f"{o:10.2f}" if o is not None else f"{'-':>10}"
        fw = f"{w:10.2f}" if w is not None else f"{'-':>10}"
        ratio = f"{w / o:8.2f}" if o and w else f"{'':8}"
        print(f"{n:28} {fo} {fw} {ratio}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
