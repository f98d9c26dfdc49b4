#!/usr/bin/env bash
# Whole-program figures of the Windows programs under Wine, on an Xvfb of its own, in a Wine
# prefix of its own: zerelvo.exe beside two floors, both under zerelvo's manifest and of its
# client size: a bare Win32 window (the floor of any Win32 window under Wine) and the same with
# the controls zerelvo cannot do without, as the Linux fair floor has them: a tab control of the
# three pages and, on each band page, an edit, a drop-down list of the nine tolerances, ten
# labels and the resistor's picture (the fair floor: what is left above it is the program's
# own); beside them the bare window
# turning its title every 500 ms (the floor of zerelvo's scrolling caption) and with one line of
# text (the floor of a window that draws text), and any further .exe given, in interleaved rounds:
#   - start: from starting `wine PROGRAM` to the program's window mapped and viewable, found by
#     polling `xdotool search --pid` every 10 ms (`--sync` polls only every half second); the
#     median, and the first quartile (a quarter of the starts were quicker): on a machine busy
#     with other work the starts spread widely, and the quicker ones are the least disturbed;
#   - peak memory: VmHWM of the Windows program's own process (the one `wine` became), once the
#     window is up and has idled a moment; Wine's shared processes (wineserver, services.exe,
#     explorer.exe) are not counted;
#   - idle CPU: utime + stime of that process from /proc/PID/stat (all its threads) over
#     IDLE_SECONDS with the window shown, and beside it the wineserver's over the same seconds.
# Wine's own processes are kept running between the programs (a console program idles in the
# prefix), as Windows' services run before any program starts: the figures are warm starts.
# Usage: bench/whole_program_wine.sh BUILD_DIR [PROGRAM.exe...]   (BUILD_DIR: the windows
# preset's; RUNS=7 IDLE_SECONDS=10 by default; BEFORE=OTHER_BUILD_DIR adds that build's
# zerelvo.exe as "before", to compare two versions)
set -euo pipefail
build=$(realpath "${1:?usage: whole_program_wine.sh BUILD_DIR [PROGRAM.exe...]}")
shift
runs=${RUNS:-7}
idle_seconds=${IDLE_SECONDS:-10}
here=$(dirname "$0")

source "$here/../tests/e2e/common.sh"
own_session_bus 3600 "$0" "$build" "$@"
source "$here/../tests/wine/wine_env.sh"

work=$build/bench/whole_program_wine
rm -rf "$work"
wine_use "$work"
cleanup() {
    wine_stop
    end_test # the Xvfb, background jobs and the scratch folder
    rm -rf "$work"
}
trap cleanup EXIT
wine_prefix_copy "$build/wine"
start_xvfb 1024 768
# The idle console program reads a pipe that stays open as long as this script runs.
mkfifo "$work/keep"
wine cmd.exe <"$work/keep" >/dev/null 2>&1 &
exec {keep}>"$work/keep"
clock_ticks=$(getconf CLK_TCK)

# The programs as the packages ship them (CPACK_STRIP_FILES), without their debugging sections:
# Wine reads an image whose sections are not page-aligned into memory whole, and the debugging
# sections of a RelWithDebInfo build (some 6 MB for zerelvo.exe) with it, which Windows never
# loads and no user's copy holds.
strip=$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$build/CMakeCache.txt")
mkdir "$work/programs"
shipped() { # PROGRAM.exe NAME -> the path of its stripped copy
    "${strip:-x86_64-w64-mingw32-strip}" -o "$work/programs/$2.exe" "$1"
    echo "$work/programs/$2.exe"
}
bare=$(shipped "$build/bench/bare_window_win32.exe" bare)
controls=$(shipped "$build/bench/bare_controls_win32.exe" controls)

# Other prefixes have wineservers too: ours works in a folder under our TMPDIR.
our_wineserver() {
    local p
    for p in $(pgrep -x 'wineserver64|wineserver'); do
        [[ $(readlink "/proc/$p/cwd") == "$TMPDIR"/* ]] && { echo "$p"; return 0; }
    done
    echo "FAIL: no wineserver of $WINEPREFIX" >&2
    exit 1
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; } # utime + stime, all threads
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
quartile() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 3) / 4)] }'; } # the first
percent() { awk -v t="$1" -v hz="$clock_ticks" -v s="$idle_seconds" 'BEGIN { printf "%.2f\n", t / hz / s * 100 }'; }

measure() { # round name program [arguments] -> start ms, peak KiB; idle % in rounds 1 to 3
    local round=$1 name=$2 pid started
    shift 2
    started=$(now_ms)
    wine "$@" &
    pid=$!
    local deadline=$((started + 60000))
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        (($(now_ms) < deadline)) || { echo "FAIL: no window of $name within 60 s" >&2; exit 1; }
        sleep 0.01
    done
    echo $(($(now_ms) - started)) >>"$work/$name.start"
    sleep 1
    if ((round >= 1 && round <= 3)); then
        local server before server_before
        server=$(our_wineserver)
        before=$(cpu_ticks "$pid")
        server_before=$(cpu_ticks "$server")
        sleep "$idle_seconds"
        percent $(($(cpu_ticks "$pid") - before)) >>"$work/$name.idle"
        percent $(($(cpu_ticks "$server") - server_before)) >>"$work/$name.server"
    fi
    awk '/^VmHWM/ { print $2 }' "/proc/$pid/status" >>"$work/$name.peak"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# Interleaved, one start of each program a round, so that a change of the machine's load meets
# all of them alike.
names=(bare marquee text controls zerelvo)
declare -A programs=([bare]="$bare" [marquee]="$bare --marquee" [text]="$bare --text"
    [controls]="$controls" [zerelvo]="$(shipped "$build/win32/zerelvo.exe" zerelvo)")
if [[ -n ${BEFORE:-} ]]; then
    names+=(before)
    programs[before]=$(shipped "$BEFORE/win32/zerelvo.exe" before)
fi
for extra; do
    names+=("$(basename "$extra" .exe)")
    programs[$(basename "$extra" .exe)]=$(shipped "$extra" "$(basename "$extra" .exe)")
done
# The first window of the prefix also starts Wine's desktop process: one start left uncounted.
measure 0 warm-up "$bare"
for round in $(seq "$runs"); do
    for name in "${names[@]}"; do
        # shellcheck disable=SC2086 # a program and its arguments
        measure "$round" "$name" ${programs[$name]}
    done
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { print (b > 0 ? sprintf("%.2f x", a / b) : "-") }'; }
echo "Medians (and the starts' first quartile) under $(wine --version): $runs runs (start, memory), 3 runs of ${idle_seconds} s (idle CPU); Xvfb 1024x768x24"
printf '| %-28s |' figure
printf ' %14s |' "${names[@]}" "zerelvo / bare"
printf ' %18s |' "zerelvo / controls"
[[ -z ${BEFORE:-} ]] || printf ' %18s |' "before / controls" "zerelvo / before"
echo
declare -A value
for figure in "start to window mapped:ms:start:median" "start, first quartile:ms:start:quartile" \
    "peak memory (VmHWM):KiB:peak:median" "idle CPU, % of one core:%:idle:median" \
    "wineserver's CPU meanwhile:%:server:median"; do
    IFS=: read -r label unit file statistic <<<"$figure"
    printf '| %-28s |' "$label"
    for name in "${names[@]}"; do
        value[$name]=$("$statistic" <"$work/$name.$file")
        printf ' %14s |' "${value[$name]} $unit"
    done
    printf ' %14s |' "$(ratio "${value[zerelvo]}" "${value[bare]}")"
    printf ' %18s |' "$(ratio "${value[zerelvo]}" "${value[controls]}")"
    [[ -z ${BEFORE:-} ]] || printf ' %18s |' "$(ratio "${value[before]}" "${value[controls]}")" \
        "$(ratio "${value[zerelvo]}" "${value[before]}")"
    echo
done
