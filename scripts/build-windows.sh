#!/usr/bin/env bash
# Cross-builds the Windows program, particles.exe, with Debian's mingw-w64 in build-windows/ (or
# $BUILD_DIR), with its unit tests. Extra arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build-windows}"
cmake -S . -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/lib/wine-run.sh" "$@"
cmake --build "$build_dir" -j "$(nproc)"
echo "Built $build_dir/particles.exe"
