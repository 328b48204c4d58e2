#!/usr/bin/env bash
# Under a window manager (openbox): the window takes the focus by itself and animates; a window
# that has the focus and covers ours, once moved away, leaves the cloud behind, not its own
# pixels; and the manager's close request ends the program with status 0.
source "$(dirname "$0")/lib.sh"

start_program "$(sprite_folder)"
wait_for_main_window
# More than the first paint's one pass: idle frames run, so the window is the active one.
animating() { [ "$(presented_count)" -gt 5000 ]; }
wait_until 40 animating || fail "the window did not take the focus and animate by itself"

open_other_window -bg red -fg red -geometry 500x300+150+120
wait_until 5 xdotool windowactivate --sync "$other" || true
wait_until 40 frames_settled || fail "frames went on while the covering window had the focus"

xdotool windowmove --sync "$other" 700 520
uncovered() { shoot "$work/uncovered.png"; [ "$(red_share "$work/uncovered.png")" = 0 ]; }
wait_until 60 uncovered || fail "the covering window's pixels stayed in ours: red share $(red_share "$work/uncovered.png")"
shows_cloud "$work/uncovered.png" || fail "the uncovered window does not show the cloud"

wmctrl -i -c "$window"
expect_exit 0
echo "window manager test passed"
