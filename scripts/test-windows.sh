#!/usr/bin/env bash
# Installs what it needs (the run and windows profiles), cross-builds the Windows program and its
# tests (scripts/build-windows.sh), makes a throwaway Wine prefix, and runs every Windows test
# through CTest under Wine on a virtual display: the unit and OpenGL tests in one copy of the
# prefix, and the end-to-end tests of particles.exe each in a copy of its own. Nothing runs in the prefix itself, so no test copies a prefix in use, and no
# test's end reaches another's processes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run windows
source scripts/lib/virtual-display.sh
source scripts/lib/wine-prefix.sh
build_dir="${BUILD_DIR:-build-windows}"
prefix="$PWD/$build_dir/wine-prefix"

echo "== Windows build"
BUILD_DIR="$build_dir" scripts/build-windows.sh -DPARTICLES_WINE_PREFIX="$prefix" >/dev/null
echo "== A Wine prefix"
unit_test_prefix=""
trap 'end_wine_prefix "$unit_test_prefix"; end_wine_prefix "$prefix"' EXIT
make_wine_prefix "$prefix"
unit_test_prefix=$(copy_wine_prefix "$prefix")
echo "== Windows tests under Wine"
(cd "$build_dir" && WINEPREFIX="$unit_test_prefix" on_virtual_display \
  ctest --output-on-failure --timeout 300 -j "$(nproc)")
