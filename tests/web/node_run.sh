#!/bin/sh
# CMake's cross-compiling emulator in the web build (the web preset): runs a program that
# emscripten built, PROGRAM.js beside its PROGRAM.wasm, under node, and exits with its status.
#   node_run.sh PROGRAM.js [ARGUMENTS]
# Debian's emscripten takes its JavaScript modules from Debian's node folder. Node 18 and later
# have a fetch() of their own, which emscripten 3.1.6's loader takes for a browser's: it would
# fetch the .wasm by its file path as a URL, and fail, instead of reading the file.
export NODE_PATH=/usr/share/nodejs
exec node --no-experimental-fetch "$@"
