#!/usr/bin/env bash
# Builds Zerelvo and runs every test: the band library, the window (offscreen), the real
# program under Xvfb, a benchmark smoke run; then the band and window tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer; then the fuzzers for a fixed number of runs
# with a fixed seed; and beside all that the Windows program, cross-built, with its tests and its
# installer under Wine, then the site for the browser, with its tests under node and in
# Chromium. The builds and test runs are the presets of CMakePresets.json: every ctest run fails
# when it finds no test, and stops any test that outlives its time.
#
# Two lanes run side by side: the Linux program's here, the cross-built programs' in the
# background, their output in build/cross.log and shown as they end. Most of a Wine or a
# browser test is waiting (their runs keep two cores a third busy), and on a fresh machine the
# cross lane's packages install while the Linux lane builds. Each line "== ..." gives the
# seconds since the start.
set -euo pipefail
cd "$(dirname "$0")/.."
# Job control: the cross lane runs in a process group of its own, which a failure here ends.
set -m

jobs=$(nproc)
export LC_ALL=C.UTF-8
started=$SECONDS
phase() { echo "== $* ($((SECONDS - started)) s)"; }
preset() { # name: configure, build and test one preset
    cmake --preset "$1"
    cmake --build --preset "$1" -j "$jobs"
    phase "$1: tests"
    ctest --preset "$1" -j "$jobs"
}

scripts/install-deps.sh linux

cross_lane() {
    scripts/install-deps.sh windows web
    phase "Windows build under Wine"
    # zerelvo.exe and its tests cross-built with MinGW-w64; the tests run under Wine in a prefix
    # inside build/windows, made on the first run (some 15 s).
    preset windows
    phase "web build and tests"
    # The site built with emscripten; the band and form tests under node, the page in headless
    # Chromium.
    preset web
    phase "cross lane done"
}
mkdir -p build
cross_log=build/cross.log
cross_lane >"$cross_log" 2>&1 &
cross_pid=$!
end_cross() {
    kill -- -"$cross_pid" 2>/dev/null || return 0
    wait "$cross_pid" 2>/dev/null || true
    echo "(the cross lane was stopped; its output: $cross_log)"
}
trap end_cross EXIT

phase "formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

phase "build and test"
preset test

phase "band and window tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# The window tests run on the offscreen platform; they are what would catch a control or a
# timer that outlives what it points at.
preset sanitize

phase "fuzzing the band library and the value fields' rules"
preset fuzz

phase "Linux lane done; waiting for the cross lane"
status=0
wait "$cross_pid" || status=$?
trap - EXIT
echo "== the cross lane's output ($cross_log)"
cat "$cross_log"
if ((status)); then
    echo "== the cross lane failed (status $status)"
    exit "$status"
fi
phase "all passed"
