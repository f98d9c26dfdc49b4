#!/usr/bin/env bash
# CMake's cross-compiling emulator: runs a Windows console program under Wine in the prefix
# kept in WINE_DIR (made on first use), with no display, and exits with the program's status.
#   wine_run.sh WINE_DIR PROGRAM [ARGUMENTS]
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"
wine_use "${1:?usage: wine_run.sh WINE_DIR PROGRAM [ARGUMENTS]}"
shift
unset DISPLAY WAYLAND_DISPLAY
wine_prefix_ready
wine_run "$@"
