#!/usr/bin/env bash
# Whole-program figures under Xvfb, zerelvo beside a bare Qt 6 window of the same size built
# from the same tree (the floor of our toolkit), in one run; and beside the same bare window
# turning its title every 500 ms, the floor of what zerelvo's scrolling caption costs, and the
# same bare window with one line of text, the floor of any window that draws text:
#   - start: exec to the window mapped (map_timer), median of RUNS runs;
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
map_timer=$build/bench/map_timer
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

source "$(dirname "$0")/../tests/e2e/common.sh"

work=$(mktemp -d)
cleanup() {
    pkill -P $$ 2>/dev/null || true
    cleanup_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 1024 768

cpu_ns() { # all threads of a process
    local total=0 t
    for t in /proc/"$1"/task/*/schedstat; do
        total=$((total + $(cut -d' ' -f1 "$t")))
    done
    echo "$total"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() { # name program [arguments] -> files of start ms, peak KiB, idle %
    local name=$1 i pid ms
    shift
    for i in $(seq "$runs"); do
        read -r pid ms < <("$map_timer" "$@")
        echo "$ms" >>"$work/$name.start"
        sleep 1
        if ((i <= 3)); then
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
    done
}

measure bare "$bare"
measure marquee "$bare" --marquee
measure text "$bare" --text
measure zerelvo "$zerelvo"

row() { # label unit bare marquee text zerelvo
    awk -v l="$1" -v u="$2" -v b="$3" -v m="$4" -v t="$5" -v z="$6" 'BEGIN {
        printf "| %-24s | %12s | %14s | %12s | %12s | %9s |\n", l, b " " u, m " " u, t " " u, z " " u,
               (b > 0 ? sprintf("%.2f x", z / b) : "-") }'
}
echo "Medians: $runs runs (start, memory), 3 runs of ${idle_seconds} s (idle CPU); Xvfb 1024x768x24"
echo "| figure                   |  bare window | bare + marquee |  bare + text |      zerelvo | zerelvo / bare |"
echo "|--------------------------|--------------|----------------|--------------|--------------|-----------|"
for figure in "start to window mapped:ms:start" "peak memory (VmHWM):KiB:peak" "idle CPU, % of one core:%:idle"; do
    IFS=: read -r label unit file <<<"$figure"
    row "$label" "$unit" "$(median <"$work/bare.$file")" "$(median <"$work/marquee.$file")" \
        "$(median <"$work/text.$file")" "$(median <"$work/zerelvo.$file")"
done
