#!/usr/bin/env bash
# The Windows build's CPU while inactive under Wine: particles.exe runs beside its sprite, its
# window loses the activation to another window, and the CPU seconds per wall second over 10 s of
# the program's process (and, apart, of Wine's server) are printed as table rows, after the
# program's own while it was active. Runs on its own Xvfb, in the Wine prefix $WINEPREFIX.
# Usage: bench/wine_waiting.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$source_dir/scripts/lib/wine-prefix.sh"
build=$(cd "$1" && pwd)
rerun_on_virtual_display "$0" "$@"
export WINEDEBUG=-all
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; stop_wine_prefix "$WINEPREFIX"; rm -rf "$work"' EXIT
cp "$source_dir/assets/particle.bmp" "$work/"

(cd "$work" && exec wine "$build/particles.exe") &
pid=$!
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | while read -r id; do
    xwininfo -id "$id" | grep -q "Width: 640" && echo "$id" && break
  done) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared" >&2; exit 1; }
xdotool windowfocus --sync "$window"
sleep 2
# Active, for contrast: the process watched is the one that draws.
active_before=$(cpu_ticks "$pid")
sleep 3
active=$(per_wall_second $(($(cpu_ticks "$pid") - active_before)) 3)
focus_other_window
sleep 1
# This prefix's server: other Wine programs on the machine have servers of their own.
server_pid=""
for candidate in $(pgrep -x 'wineserver(64)?'); do
  tr '\0' '\n' <"/proc/$candidate/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
    server_pid=$candidate
done
[ -n "$server_pid" ] || { echo "no Wine server of $WINEPREFIX" >&2; exit 1; }
program_before=$(cpu_ticks "$pid") server_before=$(cpu_ticks "$server_pid")
sleep 10
program=$(per_wall_second $(($(cpu_ticks "$pid") - program_before)) 10)
server=$(per_wall_second $(($(cpu_ticks "$server_pid") - server_before)) 10)
echo "| CPU while active, program, s per wall s over 3 s | $active |"
echo "| CPU while inactive, program, s per wall s over 10 s (target: under 0.01) | $program |"
echo "| the same for Wine's server beside it | $server |"
