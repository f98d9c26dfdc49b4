#!/usr/bin/env bash
# The instructions each program runs from exec to its first frame drawn, counted by callgrind
# (Debian's valgrind) under Xvfb: zerelvo beside the bare window and the fair floor
# (bare_controls.cpp), as bench/whole_program.sh times them. A count moves by a few thousandths
# from one run to the next, however busy the machine is, where a start's milliseconds move by
# a tenth: the figure to weigh a change of the start by. The program runs some forty times
# slower under callgrind, which map_timer waits for; the count is taken as soon as the first
# frame is seen (callgrind_control --dump), and what the program does after it is left out.
# Usage: bench/start_instructions.sh BUILD_DIR   (BEFORE=OTHER_BUILD_DIR adds that build's
# zerelvo, to compare two versions)
set -euo pipefail
build=${1:?usage: start_instructions.sh BUILD_DIR}
map_timer=$build/bench/map_timer
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

command -v valgrind >/dev/null || { echo "start_instructions.sh needs valgrind" >&2; exit 1; }
source "$(dirname "$0")/xvfb_session.sh" "$0" "$@"

count() { # name program -> the instructions to its first frame
    local name=$1 pid
    shift
    read -r pid _ < <("$map_timer" valgrind --tool=callgrind --callgrind-out-file="$work/$name" "$@" 2>/dev/null)
    callgrind_control --dump "$pid" >/dev/null 2>&1
    # The dump is written at the program's next step: its part file, complete once it names
    # its totals.
    wait_until 60 "the count of $name" grep -qs '^totals:' "$work/$name.1"
    kill "$pid"
    wait_until 30 "$name ends" ended "$pid"
    sed -n 's/^totals: *//p' "$work/$name.1"
}

names=(bare controls faces zerelvo)
declare -A programs=([bare]=$build/bench/bare_window [controls]=$build/bench/bare_controls
    [faces]="$build/bench/bare_controls --fonts" [zerelvo]=$build/app/zerelvo)
[[ -z ${BEFORE:-} ]] || { names+=(before) && programs[before]=$BEFORE/app/zerelvo; }
declare -A value
for name in "${names[@]}"; do
    # shellcheck disable=SC2086 # a program and its arguments
    value[$name]=$(count "$name" ${programs[$name]})
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print (b > 0 ? sprintf("%.3f x", a / b) : "-") }'; }
echo "Instructions from exec to the first frame drawn (callgrind); Xvfb 1024x768x24"
printf '| %-12s | %14s | %12s |\n' program instructions "/ controls"
for name in "${names[@]}"; do
    printf '| %-12s | %14s | %12s |\n' "$name" "${value[$name]}" "$(ratio "${value[$name]}" "${value[controls]}")"
done
[[ -z ${BEFORE:-} ]] || echo "zerelvo / before: $(ratio "${value[zerelvo]}" "${value[before]}")"
