#!/usr/bin/env bash
# While another window has the focus, a window that covered ours and moves away leaves the cloud
# behind, not its own pixels: the paint of the uncovered window advances the cloud one step and
# presents it, and then the picture holds still again.
source "$(dirname "$0")/lib.sh"

start_with_focus_elsewhere
wait_until 40 picture_still || fail "the animation went on while another window had the focus"
cp "$work/still.png" "$work/before.png"

kill "$other_pid"
open_other_window -bg red -fg red -geometry 500x300+150+120
focus "$other"
xdotool windowmove --sync "$other" 700 520
uncovered() { shoot "$work/uncovered.png"; [ "$(red_share "$work/uncovered.png")" = 0 ]; }
wait_until 60 uncovered || fail "the covering window's pixels stayed in ours: red share $(red_share "$work/uncovered.png")"
shows_cloud "$work/uncovered.png" || fail "the uncovered window does not show the cloud"
images_differ "$work/before.png" "$work/uncovered.png" || fail "the paint did not advance the cloud"
wait_until 40 picture_still || fail "the animation went on after the paint"

kill "$other_pid"
quit_with_escape
echo "uncover test passed"
