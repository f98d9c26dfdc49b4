#!/usr/bin/env bash
# Builds Zerelvo and runs every test: the band library, the window (offscreen), the real
# program under Xvfb, a benchmark smoke run; then the band and window tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer; then the fuzzers for a fixed number of runs
# with a fixed seed; then the Windows program, cross-built, with its tests and its installer
# under Wine; then the site for the browser, with its tests under node and in Chromium. The
# builds and test runs are the presets of CMakePresets.json: every ctest run fails when it
# finds no test, and stops any test that outlives its time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=$(nproc)
export LC_ALL=C.UTF-8

echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== build and test"
cmake --preset test
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$jobs"

echo "== band and window tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# The window tests run on the offscreen platform; they are what would catch a control or a
# timer that outlives what it points at.
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

echo "== fuzzing the band library and the value fields' rules"
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz

echo "== Windows build under Wine"
# zerelvo.exe and its tests cross-built with MinGW-w64; the tests run under Wine in a prefix
# inside build/windows, made on the first run (some 15 s).
cmake --preset windows
cmake --build --preset windows -j "$jobs"
ctest --preset windows -j "$jobs"

echo "== web build and tests"
# The site built with emscripten; the band and form tests under node, the page in headless
# Chromium.
cmake --preset web
cmake --build --preset web -j "$jobs"
ctest --preset web -j "$jobs"
