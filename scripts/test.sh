#!/usr/bin/env bash
# Builds Zerelvo and runs every test: the band library, the window (offscreen), the real
# program under Xvfb, a benchmark smoke run; then the band and window tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer; then the fuzzer for a fixed number of runs
# with a fixed seed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=$(nproc)
export LC_ALL=C.UTF-8

echo "== formatting"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== build and test"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

echo "== band and window tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# The window tests run on the offscreen platform; they are what would catch a control or a
# timer that outlives what it points at.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZERELVO_SANITIZE=ON -DZERELVO_BUILD_APP=ON \
    -DZERELVO_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs" -L 'band|app'

echo "== fuzzing the band library"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DZERELVO_FUZZ=ON -DZERELVO_BUILD_APP=OFF -DZERELVO_BENCH=OFF
cmake --build build/fuzz -j "$jobs" --target band_fuzz
ctest --test-dir build/fuzz --output-on-failure -L fuzz
