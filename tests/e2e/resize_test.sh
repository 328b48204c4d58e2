#!/usr/bin/env bash
# A window squeezed to no height and given its size back keeps animating, and still quits.
source "$(dirname "$0")/lib.sh"

start_program "$(sprite_folder)"
wait_for_main_window
focus "$window"

# X refuses a zero height, so the smallest window X allows stands for it.
xdotool windowsize --sync "$window" 640 1 || xdotool windowsize "$window" 640 1
flat() { xwininfo -id "$window" | grep -q "Height: 1$"; }
wait_until 5 flat || fail "the window did not shrink"
kill -0 "$pid" || fail "the program ended when its window lost its height"

xdotool windowsize "$window" 640 480
restored() { xwininfo -id "$window" | grep -q "Height: 480$"; }
wait_until 5 restored || fail "the window did not get its size back"
focus "$window"
lit() { shoot "$work/after.png"; awk -v b="$(brightness "$work/after.png")" 'BEGIN { exit !(b > 0.002) }'; }
wait_until 10 lit || fail "nothing drawn after the resize"
quit_with_escape
echo "resize test passed"
