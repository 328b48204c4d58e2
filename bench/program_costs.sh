#!/usr/bin/env bash
# The real program's CPU per wall second while another window has the focus, over 10 s. Runs on
# its own Xvfb.
# Usage: bench/program_costs.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
build=$(cd "$1" && pwd)
rerun_on_virtual_display "$0" "$@"
make_work_folder

(cd "$work" && exec env LD_PRELOAD="$build/bench/libframe_probe.so" "$build/particles" \
  2>"$work/stderr") &
pid=$!
for _ in $(seq 200); do
  grep -q 'first frame presented at' "$work/stderr" && break
  sleep 0.05
done
focus_other_window
sleep 1
before=$(cpu_ticks "$pid")
sleep 10
waiting=$(per_wall_second $(($(cpu_ticks "$pid") - before)) 10)
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "| CPU while inactive, s per wall s over 10 s (target: under 0.01) | $waiting |"
