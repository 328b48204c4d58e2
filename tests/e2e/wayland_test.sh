#!/usr/bin/env bash
# As a native Wayland client (weston): the window appears, takes the focus and animates; the
# arrow keys steer the spray and the other keys of the table are taken; Escape ends the program
# with status 0. (keys_test.sh, run under weston too, covers the view, burst, gravity and colour.)
source "$(dirname "$0")/lib.sh"

start_program "$(sprite_folder)"
wait_for_main_window
animating() { [ "$(presented_count)" -gt 5000 ]; }
wait_until 40 animating || fail "the window did not take the focus and animate"
focus "$window"

# centre: the horizontal centre of the lit area in a fresh screenshot.
centre() {
  shoot "$work/now.png"
  bright_box "$work/now.png" | awk '{ print $3 }'
}
further_left() { awk -v a="$(centre)" -v b="$1" 'BEGIN { exit !(a < b - 60) }'; }
further_right() { awk -v a="$(centre)" -v b="$1" 'BEGIN { exit !(a > b + 60) }'; }
# Only particles born after a key take its tilt, and the first, wide generation lives up to 334
# passes, which weston paces by its repaints: the waits allow for that. The window's middle is at
# x 320; twenty steps of 5 tilt the spray by 100 velocity units, which carries it to the edge.
xdotool key --delay 5 --repeat 20 Left
wait_until 60 further_left 320 || fail "Left did not tilt the spray: centre at $(centre)"
xdotool key --delay 5 --repeat 40 Right
wait_until 60 further_right 320 || fail "Right did not tilt the spray: centre at $(centre)"

for key in Up Down KP_Add KP_Subtract KP_Down KP_Left KP_Right Prior Next; do
  xdotool key "$key"
done
! process_ended || fail "the program ended while taking the keys"
quit_with_escape
echo "wayland test passed"
