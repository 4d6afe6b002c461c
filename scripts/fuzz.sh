#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for a while on a copy of its seed corpus. Not part of ./test.sh.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]    # default 600 seconds; targets: ini input_script room
#
# The targets run one after the other (set FUZZ_PARALLEL=1 to run them side by side). Logs, the
# grown corpora and any crashing input go to build-fuzz/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:-600}"
shift || true
TARGETS=("$@")
[ "${#TARGETS[@]}" -eq 0 ] && TARGETS=(ini input_script room)
CXX="${FUZZ_CXX:-$(command -v clang++ || true)}"
if [ -z "$CXX" ]; then
    echo "fuzz.sh: clang++ is needed (apt-get install clang)" >&2
    exit 1
fi
OUT="$ROOT/build-fuzz"
mkdir -p "$OUT"
FLAGS=(-std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
       -fno-sanitize-recover=undefined -I"$ROOT")
declare -A SOURCES=(
    [ini]="fuzz/ini_fuzz.cpp engine/ini.cpp engine/numtext.cpp engine/storage.cpp engine/log.cpp"
    [input_script]="fuzz/input_script_fuzz.cpp app/input_script.cpp engine/numtext.cpp"
    [room]="fuzz/room_fuzz.cpp engine/room.cpp"
)
run_one() {
    local t="$1" src=() f
    for f in ${SOURCES[$t]}; do src+=("$ROOT/$f"); done
    echo "fuzz.sh: building $t"
    "$CXX" "${FLAGS[@]}" "${src[@]}" -o "$OUT/${t}_fuzz"
    rm -rf "$OUT/corpus_$t" && mkdir -p "$OUT/corpus_$t" "$OUT/crashes_$t"
    cp "$ROOT/fuzz/corpus/$t/"* "$OUT/corpus_$t/"
    echo "fuzz.sh: running $t for $SECONDS_EACH s (log: build-fuzz/$t.log)"
    local st=0
    (cd "$OUT" && "./${t}_fuzz" -max_total_time="$SECONDS_EACH" -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="crashes_$t/" "corpus_$t") >"$OUT/$t.log" 2>&1 || st=$?
    grep -E '^stat::number_of_executed_units|^Done' "$OUT/$t.log" | sed "s/^/$t: /" || true
    if [ "$st" -ne 0 ]; then
        echo "fuzz.sh: $t FOUND A PROBLEM (status $st); input in build-fuzz/crashes_$t/" >&2
        return 1
    fi
}
status=0
if [ "${FUZZ_PARALLEL:-0}" = 1 ]; then
    pids=()
    for t in "${TARGETS[@]}"; do run_one "$t" & pids+=($!); done
    for p in "${pids[@]}"; do wait "$p" || status=1; done
else
    for t in "${TARGETS[@]}"; do run_one "$t" || status=1; done
fi
exit "$status"
