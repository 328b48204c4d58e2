#!/usr/bin/env bash
# What the real program costs outside its frames, against a bare SDL2 window with a GL context
# that draws one textured, blended quad: start-up (process start to the first presented frame,
# which is the paint of the newly shown window, median of several starts), peak resident memory,
# and CPU per wall second while another window has the focus. Runs on its own Xvfb.
# Usage: bench/program_costs.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$(cd "$1" && pwd)
rerun_on_virtual_display "$0" "$@"
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$source_dir/assets/particle.bmp" "$work/"
starts=7

# start PROGRAM: runs it in the work folder with the first-frame clock; sets pid and launched.
start() {
  launched=$(date +%s%N)
  (cd "$work" && exec env LD_PRELOAD="$build/bench/libfirst_frame_clock.so" "$1" 2>"$work/stderr") &
  pid=$!
}
first_frame_ms() {
  for _ in $(seq 200); do
    presented=$(awk '/first frame presented at/ { print $5 }' "$work/stderr")
    [ -n "$presented" ] && { echo $(((presented - launched) / 1000)) | awk '{ print $1 / 1000 }'; return; }
    sleep 0.05
  done
  echo "no frame was presented" >&2
  exit 1
}
peak_rss_kib() { awk '/^VmHWM/ { print $2 }' "/proc/$pid/status"; }
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# measure PROGRAM: prints the median start-up in ms and the peak resident memory in KiB.
measure() {
  local times=() rss=0
  for _ in $(seq "$starts"); do
    start "$1"
    times+=("$(first_frame_ms)")
    sleep 2  # running: the program animates, the bare window waits
    rss=$(peak_rss_kib)
    stop
  done
  echo "$(printf '%s\n' "${times[@]}" | median) $rss"
}

read -r program_ms program_kib < <(measure "$build/particles")
read -r bare_ms bare_kib < <(measure "$build/bench/bare_window")

# Waiting: the program's window loses the focus to another window for 10 s.
start "$build/particles"
first_frame_ms >/dev/null
focus_other_window
sleep 1
before=$(cpu_ticks "$pid")
sleep 10
waiting=$(per_wall_second $(($(cpu_ticks "$pid") - before)) 10)
stop

awk -v pm="$program_ms" -v bm="$bare_ms" -v pk="$program_kib" -v bk="$bare_kib" -v w="$waiting" 'BEGIN {
  printf "| start-up to first presented frame, program / bare window, ms | %.1f / %.1f |\n", pm, bm
  printf "| start-up ratio (target: under 1.15) | %.2f |\n", pm / bm
  printf "| peak resident memory, program / bare window, KiB | %d / %d |\n", pk, bk
  printf "| memory ratio (target: under 1.05) | %.3f |\n", pk / bk
  printf "| CPU while inactive, s per wall s over 10 s (target: under 0.01) | %s |\n", w
}'
