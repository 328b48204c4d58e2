#!/usr/bin/env bash
# Installs what it needs (the run and windows profiles), then cross-builds the Windows program,
# particles.exe, with Debian's mingw-w64 in build-windows/ (or $BUILD_DIR), with its unit tests,
# and packs the downloads: an installer (MSI) and a zip, each with particles.exe, its sprite, a
# read-me and the licence. Extra arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run windows
build_dir="${BUILD_DIR:-build-windows}"
cmake -S . -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/lib/wine-run.sh" "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
cmake --build "$build_dir" --target windows_installer
(cd "$build_dir" && cpack -G ZIP >/dev/null)
echo "Built $build_dir/particles.exe, $(ls "$build_dir"/particles-*-windows-x64.msi) and $(ls "$build_dir"/particles-*-windows-x64.zip)"
