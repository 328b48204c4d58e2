#!/usr/bin/env bash
# Cross-builds the Windows program and its tests (scripts/build-windows.sh), makes a throwaway
# Wine prefix, and runs every Windows test through CTest under Wine on a virtual display: the unit
# and OpenGL tests, and the end-to-end tests of particles.exe (each in a copy of the prefix).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/virtual-display.sh
source scripts/lib/wine-prefix.sh
build_dir="${BUILD_DIR:-build-windows}"
prefix="$PWD/$build_dir/wine-prefix"

echo "== Windows build"
BUILD_DIR="$build_dir" scripts/build-windows.sh -DPARTICLES_WINE_PREFIX="$prefix" >/dev/null
echo "== A Wine prefix"
make_wine_prefix "$prefix"
trap 'end_wine_prefix "$prefix"' EXIT
echo "== Windows tests under Wine"
(cd "$build_dir" && WINEPREFIX="$prefix" on_virtual_display \
  ctest --output-on-failure --timeout 300 -j "$(nproc)")
