#!/usr/bin/env bash
# Installs what it needs (the run and web profiles), then builds the program as a web page with
# Debian's emscripten in build-web/ (or $BUILD_DIR), with its unit tests (run under node), and
# packs the page: index.html beside the files it loads, and particles-1.0-web.zip of those files
# for any web server. Extra arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run web
build_dir="${BUILD_DIR:-build-web}"
# emcc's optimiser runs on node; with a node from outside Debian it finds Debian's packages here.
export NODE_PATH=/usr/share/nodejs
cmake -S . -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/emscripten.cmake" \
  -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
echo "Built $build_dir/index.html and $(ls "$build_dir"/particles-*-web.zip)"
