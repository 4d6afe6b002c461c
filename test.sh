#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. The tests are headless: no display and no
# sound card needed.
#
#   ./test.sh             Release build in build/, every test through CTest
#   ./test.sh --sanitize  Debug build with AddressSanitizer and UndefinedBehaviorSanitizer in
#                         build-asan/, each test program run whole in one process, in shuffled
#                         order (PINBALL_TEST_SEED=N replays an order; the seed is printed)
#
# PINBALL_JOBS=N builds and runs with N jobs (default: every core).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/common.sh
source "$ROOT/scripts/common.sh"
mode="${1:-}"
case "$mode" in
    "" | --sanitize) ;;
    *) echo "usage: ./test.sh [--sanitize]" >&2; exit 2 ;;
esac
pinball_install_missing
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

if [ -z "$mode" ]; then
    pinball_build "$ROOT"
    status=0
    ctest --test-dir "$ROOT/build" --output-on-failure -j"${PINBALL_JOBS:-$(nproc)}" </dev/null || status=$?
    exit "$status"
fi

pinball_build_sanitized "$ROOT"
dir="$ROOT/build-asan"
seed="${PINBALL_TEST_SEED:-$((RANDOM % 99999 + 1))}"
logs="$dir/test-logs"
rm -rf "$logs"
mkdir -p "$logs"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
echo "Sanitized run, every test program whole and shuffled with seed $seed"
programs=()
for p in "$dir"/tests_*; do
    [ -f "$p" ] && [ -x "$p" ] && programs+=("$(basename "$p")")
done
[ "${#programs[@]}" -gt 0 ] || { echo "no test programs in $dir" >&2; exit 1; }
run_one() {
    local name="$1" start rc=0
    start=$(date +%s)
    (cd "$dir" && timeout 1800 "./$name" --gtest_shuffle --gtest_random_seed="$seed") \
        >"$logs/$name.log" 2>&1 </dev/null || rc=$?
    echo "$name $rc $(($(date +%s) - start))" >"$logs/$name.status"
}
export -f run_one
export dir logs seed
printf '%s\n' "${programs[@]}" | xargs -P "${PINBALL_JOBS:-$(nproc)}" -I{} bash -c 'run_one "$1"' _ {}
status=0
for name in "${programs[@]}"; do
    read -r _ rc secs <"$logs/$name.status"
    if [ "$rc" -eq 0 ]; then
        printf '  passed  %-16s %4ss\n' "$name" "$secs"
    else
        printf '  FAILED  %-16s %4ss (exit %s, log %s)\n' "$name" "$secs" "$rc" "$logs/$name.log"
        grep -E '^\[  FAILED  \]|ERROR: (Address|Leak)Sanitizer|runtime error|SUMMARY' "$logs/$name.log" | head -20
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "All ${#programs[@]} test programs passed, sanitized, shuffled with seed $seed"
exit "$status"
