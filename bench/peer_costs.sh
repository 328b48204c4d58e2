#!/usr/bin/env bash
# The real program against the vertex-array peer (bench/vertex_array_peer.cpp), whole programs side
# by side on one Xvfb: frame time, CPU per frame, start-up to the first frame on screen, peak
# resident memory and the calls of malloc per frame, read by the preloaded probe
# (bench/frame_probe.cpp), and the lit pixels of the same frame of each, which says the two draw the
# same picture. Five rounds for llvmpipe's default threads and five with LP_NUM_THREADS=1, who goes
# first alternating; each figure as ours / the peer's, the median of the rounds' ratios and their
# range. Run it pinned (scripts/bench.sh runs it on two cores with taskset).
# Usage: bench/peer_costs.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$(cd "$1" && pwd)
rerun_on_virtual_display "$0" "$@"
make_work_folder
rounds=${PEER_ROUNDS:-5}

# run NAME PROGRAM [ENV...]: one start, measured; appends "NAME start_ms frame_ms cpu_ms kib
# mallocs frees lit" to $work/NAME.
run() {
  local name=$1 program=$2 launched pid line=""
  shift 2
  # Emptied before the start, not by the start's own redirection: until the new process has made
  # it, the file would still hold the last run's "measured:" line, read at once as this run's.
  : >"$work/stderr"
  launched=$(date +%s%N)
  (cd "$work" && exec env "$@" LD_PRELOAD="$build/bench/libframe_probe.so" "$program" \
    2>"$work/stderr") &
  pid=$!
  for _ in $(seq 600); do
    line=$(grep '^measured:' "$work/stderr" || true)
    [ -n "$line" ] && break
    sleep 0.1
  done
  if [ -z "$line" ]; then
    echo "$name made no measured frames:" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  local kib
  kib=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v launched="$launched" -v kib="$kib" '
    /^first frame presented at/ { start = ($5 - launched) / 1e6 }
    /^lit pixels/ { lit = $3 }
    /^measured:/ { frames = $3; wall = $5; cpu = $7; mallocs = $9; frees = $11 }
    END { printf "%.2f %.4f %.4f %d %.1f %.1f %d\n", start, wall / frames / 1e6, cpu / frames / 1e6,
          kib, mallocs / frames, frees / frames, lit }' "$work/stderr" >>"$work/$name"
}

for threads in default 1; do
  settings=()
  [ "$threads" = 1 ] && settings=(LP_NUM_THREADS=1)
  for round in $(seq "$rounds"); do
    if ((round % 2)); then
      run "ours-$threads" "$build/particles" "${settings[@]}"
      run "peer-$threads" "$build/bench/vertex_array_peer" "${settings[@]}"
    else
      run "peer-$threads" "$build/bench/vertex_array_peer" "${settings[@]}"
      run "ours-$threads" "$build/particles" "${settings[@]}"
    fi
  done
done

# row TITLE COLUMN THREADS FORMAT: the medians of ours and the peer's, the median ratio of the
# rounds and its range.
row() {
  paste "$work/ours-$3" "$work/peer-$3" | awk -v c="$2" -v n="$(wc -l <"$work/ours-$3")" \
    -v title="$1" -v f="$4" '
    function median(a, k,   i, j, t) {
      for (i = 1; i <= k; i++)
        for (j = i + 1; j <= k; j++)
          if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
    }
    { o[NR] = $c; p[NR] = $(c + 7); r[NR] = $(c + 7) > 0 ? $c / $(c + 7) : 0 }
    END {
      lo = hi = r[1]
      for (i = 2; i <= n; i++) { if (r[i] < lo) lo = r[i]; if (r[i] > hi) hi = r[i] }
      printf "| %s | " f " | " f " | %.3f | %.3f..%.3f |\n", title, median(o, n), median(p, n),
        median(r, n), lo, hi
    }'
}

echo "| figure (median of $rounds rounds) | program | vertex-array peer | program / peer | range |"
echo "|---|---|---|---|---|"
row "frame time, ms, default llvmpipe threads" 2 default %.3f
row "CPU per frame, ms, default llvmpipe threads" 3 default %.3f
row "frame time, ms, LP_NUM_THREADS=1" 2 1 %.3f
row "CPU per frame, ms, LP_NUM_THREADS=1" 3 1 %.3f
row "start-up to the first frame on screen, ms" 1 default %.1f
row "start-up to the first frame on screen, ms, LP_NUM_THREADS=1" 1 1 %.1f
row "peak resident memory, KiB" 4 default %d
row "calls of malloc per frame" 5 default %.1f
row "calls of free per frame" 6 default %.1f
row "lit pixels of frame 100 (the same picture: 1.000)" 7 default %d
