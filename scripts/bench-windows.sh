#!/usr/bin/env bash
# Builds the Windows benchmarks (Release, in build-bench-windows/) and runs them under Wine on a
# virtual display, in a throwaway prefix: the frame costs and allocations at 640 x 480, then the
# program's CPU while inactive.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/virtual-display.sh
source scripts/lib/wine-prefix.sh
scripts/install-deps.sh test
build_dir=build-bench-windows
BUILD_DIR=$build_dir scripts/build-windows.sh -DPARTICLES_BENCHMARKS=ON -DBUILD_TESTING=OFF \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
export WINEPREFIX="$PWD/$build_dir/wine-prefix"
make_wine_prefix "$WINEPREFIX"
trap 'end_wine_prefix "$WINEPREFIX"' EXIT
(cd assets && WINEDEBUG=-all on_virtual_display wine "../$build_dir/bench/frame_bench.exe" .)
bash bench/wine_waiting.sh "$build_dir"
