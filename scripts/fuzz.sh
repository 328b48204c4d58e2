#!/usr/bin/env bash
# Builds the sprite loader's libFuzzer target with clang and runs it from the seed corpus in
# tests/fuzz/corpus. Usage: scripts/fuzz.sh [SECONDS] (default 60); extra libFuzzer flags may
# follow. New inputs go to a scratch corpus; the committed seeds are left as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
CXX=clang++ cmake -S . -B build-fuzz -DPARTICLES_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target bitmap_fuzzer -j "$(nproc)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build-fuzz/tests/fuzz/bitmap_fuzzer -max_total_time="$seconds" -max_len=65536 \
  -rss_limit_mb=2048 -print_final_stats=1 "$@" "$scratch" tests/fuzz/corpus
