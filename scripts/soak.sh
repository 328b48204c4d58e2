#!/usr/bin/env bash
# Soak run, outside CI: the real program under Xvfb for a given time (default 30 minutes) while
# random keys of the key table arrive in bursts, keys are held for auto-repeat, the focus moves
# away and back, and the window is resized and exposed. After a minute of the same activity as a
# warm-up, prints crashes, resident memory at the start and the end, frame passes made (counted
# by the preloaded OpenGL probe), and the settings' final values (read with gdb).
# Usage: scripts/soak.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-30}
source scripts/lib/virtual-display.sh
if [ -z "${PARTICLES_ON_VIRTUAL_DISPLAY:-}" ]; then
  scripts/install-deps.sh test
  scripts/build.sh -DBUILD_TESTING=ON >/dev/null
fi
rerun_on_virtual_display "$0" "$minutes"

root=$PWD
work=$(mktemp -d)
cp assets/particle.bmp "$work/"
keys=(Escape Prior Next KP_Up KP_Down KP_Right KP_Left KP_Begin KP_Add KP_Subtract F1 Up Down Left Right)
keys=("${keys[@]:1}")  # Escape would end the run; it is pressed once, at the end
crashes=0

start() {
  (cd "$work" && exec env LD_PRELOAD="$root/build/tests/libparticles_gl_probe.so" \
    "$root/build/particles" 2>>"$work/stderr") &
  pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  xdotool windowfocus --sync "$window"
}
rss_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$pid/status"; }

# One random piece of the operator's and the desktop's activity.
random_action() {
  case $((RANDOM % 6)) in
    0 | 1)  # a burst of random keys
      for _ in $(seq $((RANDOM % 20 + 1))); do
        xdotool key "${keys[RANDOM % ${#keys[@]}]}" 2>/dev/null || true
      done ;;
    2)  # a key held down for auto-repeat
      key=${keys[RANDOM % ${#keys[@]}]}
      xdotool keydown "$key" 2>/dev/null || true
      sleep "0.$((RANDOM % 9 + 1))"
      xdotool keyup "$key" 2>/dev/null || true ;;
    3)  # focus away and back
      other=$(xdotool search --onlyvisible --class xmessage 2>/dev/null | head -n 1) || true
      [ -n "$other" ] && xdotool windowfocus --sync "$other" 2>/dev/null || true
      sleep "0.$((RANDOM % 9 + 1))"
      xdotool windowfocus --sync "$window" 2>/dev/null || true ;;
    4)  # resize, sometimes to the smallest height
      xdotool windowsize "$window" $((RANDOM % 600 + 40)) $((RANDOM % 2 ? 1 : RANDOM % 500 + 1)) 2>/dev/null || true
      sleep 0.2
      xdotool windowsize "$window" 640 480 2>/dev/null || true ;;
    5)  # expose: unmap and map again
      xdotool windowunmap --sync "$window" 2>/dev/null || true
      xdotool windowmap --sync "$window" 2>/dev/null || true
      xdotool windowfocus --sync "$window" 2>/dev/null || true ;;
  esac
  sleep 0.$((RANDOM % 5))
}

# act_until DEADLINE: random activity until then, restarting the program after any crash.
act_until() {
  while [ "$(date +%s)" -lt "$1" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      crashes=$((crashes + 1))
      start
    fi
    random_action
  done
}

start
xmessage -geometry +800+600 "focus elsewhere" &
other_pid=$!
# Warm-up: a minute of the same activity, so that the allocators and Mesa's buffers reach the
# sizes that resizes and bursts need before the starting figure is taken.
act_until $(($(date +%s) + 60))
xdotool windowsize "$window" 640 480 2>/dev/null || true
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 2
rss_start=$(rss_kib)
act_until $(($(date +%s) + minutes * 60))
xdotool windowsize "$window" 640 480 2>/dev/null || true
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 2
rss_end=$(rss_kib)
gdb -p "$pid" -batch -ex "source $root/tests/soak/settings.py" >"$work/gdb.log" 2>&1 || true
settings=$(grep -E '^(viewDepth|timeScale|biasX|biasY|paletteIndex|cycleColors) = |^pull[XY] in ' "$work/gdb.log" ||
  echo "(not read: $(tail -n 1 "$work/gdb.log"))")
xdotool windowfocus --sync "$window" && xdotool key Escape
status=0
wait "$pid" || status=$?
kill "$other_pid" 2>/dev/null || true
begins=$(awk '/strips drawn/ { sum += $3 } END { print sum + 0 }' "$work/stderr")

echo "soak: $minutes minutes"
echo "crashes: $crashes (last exit status $status)"
echo "resident memory: start ${rss_start} KiB, end ${rss_end} KiB, growth $((rss_end - rss_start)) KiB"
echo "frame passes made: $((begins / 1000))"
echo "final settings:"
echo "$settings" | sed 's/^/  /'
rm -rf "$work"
