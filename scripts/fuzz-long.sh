#!/usr/bin/env bash
# The long fuzzing run of the sprite loader, outside CI: several independent libFuzzer processes
# from the seed corpus for a given time, then the total executions and anything found.
# Usage: scripts/fuzz-long.sh [SECONDS] [PROCESSES]   (defaults: 300 s, 6 processes)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
processes=${2:-6}
CXX=clang++ cmake -S . -B build-fuzz -DPARTICLES_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target bitmap_fuzzer -j "$(nproc)"
fuzzer=$PWD/build-fuzz/tests/fuzz/bitmap_fuzzer
run=$(mktemp -d)
for i in $(seq 1 "$processes"); do
  mkdir -p "$run/corpus$i" "$run/found$i"
  (cd "$run/found$i" && "$fuzzer" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
    -print_final_stats=1 "$run/corpus$i" "$OLDPWD/tests/fuzz/corpus" >"$run/log$i" 2>&1) &
done
wait || true
total=$(cat "$run"/log* | awk '/stat::number_of_executed_units/ { sum += $2 } END { print sum + 0 }')
found=$(find "$run"/found* -name 'crash-*' -o -name 'leak-*' -o -name 'oom-*' -o -name 'timeout-*' | wc -l)
echo "processes: $processes, seconds each: $seconds"
echo "executions: $total"
echo "crashes, leaks, out-of-memory and time-outs found: $found"
[ "$found" -eq 0 ] && rm -rf "$run" || echo "inputs kept in $run"
