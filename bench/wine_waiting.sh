#!/usr/bin/env bash
# The Windows build's CPU while inactive under Wine: particles.exe runs beside its sprite, its
# window loses the activation to another window, and the CPU seconds per wall second over 10 s of
# the program's process (and, apart, of Wine's server) are printed as table rows. Runs on its own
# Xvfb, in the Wine prefix $WINEPREFIX.
# Usage: bench/wine_waiting.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
source "$source_dir/scripts/lib/virtual-display.sh"
rerun_on_virtual_display "$0" "$@"
export WINEDEBUG=-all
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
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
xmessage -geometry +800+600 "another window" &
other=""
for _ in $(seq 100); do
  other=$(xdotool search --onlyvisible --class xmessage 2>/dev/null | head -n 1) && [ -n "$other" ] && break
  sleep 0.1
done
xdotool windowfocus --sync "$other"
sleep 1
server=$(pgrep -n -x wineserver)
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
program_before=$(ticks "$pid") server_before=$(ticks "$server")
sleep 10
program_after=$(ticks "$pid") server_after=$(ticks "$server")
per_second() { awk -v t="$1" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.4f", t / hz / 10 }'; }
echo "| CPU while inactive, program, s per wall s over 10 s (target: under 0.01) | $(per_second $((program_after - program_before))) |"
echo "| the same for Wine's server beside it | $(per_second $((server_after - server_before))) |"
