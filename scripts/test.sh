#!/usr/bin/env bash
# Builds Zerelvo and runs every test: the band library, the window (offscreen), the real
# program under Xvfb, a benchmark smoke run; then the band and window tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzzers for a fixed number of runs
# with a fixed seed; and beside all that the Windows program, cross-built, with its tests and its
# installer under Wine, then the site for the browser, with its tests under node and in
# Chromium. The builds and test runs are the presets of CMakePresets.json: every ctest run fails
# when it finds no test, and stops any test that outlives its time.
#
# Three lanes run side by side: the Linux program's here, the Windows program's and the site's
# in the background, their output in build/windows.log and build/web.log, shown once the Linux
# lane is done. Most of a Wine or a browser test is waiting (their runs keep two cores a third
# busy), and on a fresh machine the later lanes' packages install while the Linux lane builds.
# Each line "== ..." gives the seconds since the start.
set -euo pipefail
cd "$(dirname "$0")/.."
# Job control: the lanes behind run in a process group of their own, which a failure here ends.
set -m

jobs=$(nproc)
# The lanes behind share the cores with the Linux lane: half as many jobs each where there are
# more than two, so that three builds at once stay within the memory of a machine that size.
behind_jobs=$((jobs > 2 ? jobs / 2 : jobs))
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

# The lanes behind: the Windows build and tests, then the site's, each as soon as its packages
# are in; each lane's output in build/LANE.log, its exit status in build/LANE.status.
lane() { # name
    # A job of its own, so that the first failure ends it (a list under || would not stop).
    (
        jobs=$behind_jobs
        phase "$1 lane"
        preset "$1"
        phase "$1 lane done"
    ) >>"build/$1.log" 2>&1 &
    local status=0
    wait $! || status=$?
    echo "$status" >"build/$1.status"
}
cross_lanes() {
    # zerelvo.exe and its tests cross-built with MinGW-w64; the tests run under Wine in a prefix
    # inside build/windows, made on the first run (some 15 s).
    scripts/install-deps.sh windows >>build/windows.log 2>&1 || { echo $? >build/windows.status; return; }
    lane windows &
    # The site built with emscripten; the band and form tests under node, the page in headless
    # Chromium.
    scripts/install-deps.sh web >>build/web.log 2>&1 || { echo $? >build/web.status; wait; return; }
    lane web
    wait
}
mkdir -p build
rm -f build/windows.status build/web.status
: >build/windows.log
: >build/web.log
cross_lanes &
cross_pid=$!
end_cross() {
    kill -- -"$cross_pid" 2>/dev/null || return 0
    wait "$cross_pid" 2>/dev/null || true
    echo "(the Windows and web lanes were stopped; their output: build/windows.log, build/web.log)"
}
trap end_cross EXIT

phase "formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

phase "build and test"
preset test

phase "band, photo reader and window tests under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzers"
# The window tests run on the offscreen platform; they are what would catch a control or a
# timer that outlives what it points at. The fuzzers drive the same instrumented band, form
# and photo reader libraries, in the same clang build (the fuzz preset builds them alone).
preset sanitize

phase "Linux lane done; waiting for the Windows and web lanes"
wait "$cross_pid" || true
trap - EXIT
failed=0
for name in windows web; do
    echo "== the $name lane's output (build/$name.log)"
    cat "build/$name.log"
    status=$(cat "build/$name.status" 2>/dev/null || echo "no status")
    if [[ $status != 0 ]]; then
        echo "== the $name lane failed ($status)"
        failed=1
    fi
done
((failed == 0)) || exit 1
phase "all passed"
