#!/usr/bin/env bash
# Runs the soak driver in an Xvfb of its own: SOAK_SECONDS (60) seconds, seed SOAK_SEED (1).
set -euo pipefail
source "$(dirname "$0")/../e2e/common.sh"
own_session_bus $((${SOAK_SECONDS:-60} + 60)) "$0" "$@"
trap cleanup_xvfb EXIT
start_xvfb 1024 768
QT_QPA_PLATFORM=xcb "$1" "${SOAK_SECONDS:-60}" "${SOAK_SEED:-1}"
