#!/usr/bin/env bash
# While another window has the focus the animation stands still and the program sleeps; with the
# focus back it moves on.
source "$(dirname "$0")/lib.sh"

start_with_focus_elsewhere

# Frames may still be in flight as the focus moves; then the picture must hold still.
wait_until 40 picture_still || fail "the animation went on while another window had the focus"

# Under Wine the process measured must be the program itself, not a launcher that waits for it.
[ "$desktop" != wine ] || grep -q '^particles' "/proc/$pid/comm" ||
  fail "the process watched is $(cat "/proc/$pid/comm"), not the program"
share=$(cpu_share 3)
awk -v s="$share" 'BEGIN { exit !(s < 0.05) }' || fail "the waiting program used $share CPU seconds a second"

focus "$window"
moving() {
  shoot "$work/a.png"
  shoot "$work/b.png"
  images_differ "$work/a.png" "$work/b.png"
}
wait_until 40 moving || fail "the animation did not resume with the focus back"

kill "$other_pid"
quit_with_escape
echo "focus test passed (CPU while waiting: $share s/s)"
