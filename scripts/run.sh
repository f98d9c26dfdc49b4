#!/usr/bin/env bash
# Builds Zerelvo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZERELVO_BENCH=OFF
cmake --build build/release --target zerelvo
exec build/release/app/zerelvo
