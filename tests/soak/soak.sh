#!/usr/bin/env bash
# Runs the soak driver in an Xvfb of its own, seed SOAK_SEED (1): SOAK_STEPS steps, or
# SOAK_SECONDS seconds, or whichever limit comes first when both are set; 1000 steps when
# neither is (some 35 s on two cores, well past the warm-up of 200 steps).
#   SOAK_SECONDS=1800 soak.sh path/to/soak_driver
set -euo pipefail
source "$(dirname "$0")/../e2e/common.sh"
steps=${SOAK_STEPS:-0}
seconds=${SOAK_SECONDS:-0}
((steps > 0 || seconds > 0)) || steps=1000
# Bounded in time either way: a step takes some 35 ms; a fifth of a second each is plenty.
limit=$((seconds > 0 ? seconds : steps / 5))
own_session_bus $((limit + 60)) "$0" "$@"
begin_test
start_xvfb 1024 768
LC_ALL=$program_locale QT_QPA_PLATFORM=xcb "$1" "$steps" "$seconds" "${SOAK_SEED:-1}"
