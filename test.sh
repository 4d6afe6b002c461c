#!/usr/bin/env bash
# Installs what is missing, builds (Release) and runs every test with CTest. The tests are
# headless: no display and no sound card needed.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/common.sh
source "$ROOT/scripts/common.sh"
pinball_install_missing
pinball_build "$ROOT"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
ctest --test-dir "$ROOT/build" --output-on-failure -j"$(nproc)" </dev/null || status=$?
exit "$status"
