#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints their tables, measured on virtual displays (Xvfb with
# Mesa): frame costs and allocations at 640 x 480 after a warm-up, then start-up, peak memory and
# waiting CPU of the real program against a bare SDL2 window; then the program against the
# vertex-array peer, whole programs side by side, pinned to two cores (BENCH_CPUS, default 0,1).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
BUILD_DIR=build-bench scripts/build.sh -DPARTICLES_BENCHMARKS=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release
source scripts/lib/virtual-display.sh
on_virtual_display build-bench/bench/frame_bench "$PWD/assets"
bash bench/program_costs.sh build-bench
taskset -c "${BENCH_CPUS:-0,1}" bash bench/peer_costs.sh build-bench
