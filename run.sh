#!/usr/bin/env bash
# Installs what is missing, builds (Release) and starts the game in a window.
# Every argument goes to the game: ./run.sh --help lists them.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=scripts/common.sh
source "$ROOT/scripts/common.sh"
pinball_install_missing
pinball_build "$ROOT"
exec "$ROOT/build/pinball" "$@"
