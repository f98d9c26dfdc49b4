#!/usr/bin/env bash
# Whole-program figures under Xvfb, zerelvo beside a bare Qt 6 window of the same size built
# from the same tree (the floor of our toolkit), in one run; beside the same bare window
# turning its title every 500 ms, the floor of what zerelvo's scrolling caption costs, the
# same bare window with one line of text, the floor of any window that draws text; and beside
# the fair floor, the window with the tab pages and the controls zerelvo cannot do without
# (bare_controls.cpp: what is left above it is the program's own), and beside the same controls
# in the faces zerelvo's window gives them ("faces", bare_controls --fonts):
#   - start: exec to the window mapped, and to its first frame drawn (map_timer), median of RUNS
#     runs: what is put off until a window first paints is only counted in the second; and the
#     CPU time the program had taken by then, all threads (/proc/PID/task/*/schedstat), which
#     the machine's other work disturbs less than the wall clock;
#   - peak memory: VmHWM once the window is up and has idled a moment, median;
#   - idle CPU: CPU time of all threads over IDLE_SECONDS with the window shown, from
#     /proc/PID/task/*/schedstat (nanoseconds), median.
# Usage: bench/whole_program.sh BUILD_DIR   (RUNS=7 IDLE_SECONDS=10 by default)
set -euo pipefail
build=${1:?usage: whole_program.sh BUILD_DIR}
runs=${RUNS:-7}
idle_seconds=${IDLE_SECONDS:-10}
zerelvo=$build/app/zerelvo
bare=$build/bench/bare_window
controls=$build/bench/bare_controls
map_timer=$build/bench/map_timer
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

source "$(dirname "$0")/xvfb_session.sh" "$0" "$@"

cpu_ns() { # all threads of a process
    local total=0 t
    for t in /proc/"$1"/task/*/schedstat; do
        total=$((total + $(cut -d' ' -f1 "$t")))
    done
    echo "$total"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() { # round name program [arguments] -> start ms, drawn ms, peak KiB; idle % in rounds 1 to 3
    local round=$1 name=$2 pid ms drawn
    shift 2
    read -r pid ms drawn < <("$map_timer" "$@")
    awk -v ns="$(cpu_ns "$pid")" 'BEGIN { printf "%.1f\n", ns / 1e6 }' >>"$work/$name.cpu"
    echo "$ms" >>"$work/$name.start"
    echo "$drawn" >>"$work/$name.drawn"
    sleep 1
    if ((round <= 3)); then
        local before after
        before=$(cpu_ns "$pid")
        sleep "$idle_seconds"
        after=$(cpu_ns "$pid")
        awk -v d=$((after - before)) -v s="$idle_seconds" 'BEGIN { printf "%.4f\n", d / (s * 1e9) * 100 }' \
            >>"$work/$name.idle"
    fi
    grep VmHWM "/proc/$pid/status" | awk '{ print $2 }' >>"$work/$name.peak"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# Interleaved, one start of each program a round, so that a change of the machine's load meets
# all of them alike. BEFORE=OTHER_BUILD_DIR adds that build's zerelvo, to compare two versions.
names=(bare marquee text controls faces zerelvo)
[[ -n ${BEFORE:-} ]] && names+=(before)
declare -A value
for round in $(seq "$runs"); do
    measure "$round" bare "$bare"
    measure "$round" marquee "$bare" --marquee
    measure "$round" text "$bare" --text
    measure "$round" controls "$controls"
    measure "$round" faces "$controls" --fonts
    measure "$round" zerelvo "$zerelvo"
    [[ -z ${BEFORE:-} ]] || measure "$round" before "$BEFORE/app/zerelvo"
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print (b > 0 ? sprintf("%.2f x", a / b) : "-") }'; }
echo "Medians: $runs runs (start, memory), 3 runs of ${idle_seconds} s (idle CPU); Xvfb 1024x768x24"
printf '| %-26s |' figure
printf ' %14s |' "${names[@]}" "zerelvo / bare"
printf ' %18s |' "zerelvo / controls" "zerelvo / faces"
[[ -z ${BEFORE:-} ]] || printf ' %18s |' "before / controls" "zerelvo / before"
echo
for figure in "start to window mapped:ms:start" "start to first frame drawn:ms:drawn" \
    "CPU time to first frame:ms:cpu" "peak memory (VmHWM):KiB:peak" "idle CPU, % of one core:%:idle"; do
    IFS=: read -r label unit file <<<"$figure"
    printf '| %-26s |' "$label"
    for name in "${names[@]}"; do
        value[$name]=$(median <"$work/$name.$file")
        printf ' %14s |' "${value[$name]} $unit"
    done
    printf ' %14s |' "$(ratio "${value[zerelvo]}" "${value[bare]}")"
    printf ' %18s |' "$(ratio "${value[zerelvo]}" "${value[controls]}")" "$(ratio "${value[zerelvo]}" "${value[faces]}")"
    [[ -z ${BEFORE:-} ]] || printf ' %18s |' "$(ratio "${value[before]}" "${value[controls]}")" \
        "$(ratio "${value[zerelvo]}" "${value[before]}")"
    echo
done
