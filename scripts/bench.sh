#!/usr/bin/env bash
# Builds the benchmarks and prints the table of frame costs and allocations, measured on a
# virtual display (Xvfb with Mesa) at 640 x 480 after a warm-up.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_DIR=build-bench scripts/build.sh -DPARTICLES_BENCHMARKS=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release
xvfb-run -a -s "-noreset -screen 0 1024x768x24" build-bench/bench/frame_bench "$PWD/assets"
