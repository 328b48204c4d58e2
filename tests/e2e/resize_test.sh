#!/usr/bin/env bash
# A window squeezed to no height and given its size back keeps animating, and still quits; given
# another shape, the picture follows it: the viewport is the whole client area (the cloud's core
# in its middle) and the projection takes its aspect (the core stays as high as it is wide,
# gravity turned off first, so that the cloud's shape does not depend on how many passes ran).
source "$(dirname "$0")/lib.sh"

start_program "$(sprite_folder)"
wait_for_main_window
focus "$window"
turn_gravity_off

# X refuses a zero height, so the smallest window X allows stands for it.
xdotool windowsize --sync "$window" 640 1 || xdotool windowsize "$window" 640 1
flat() { xwininfo -id "$window" | grep -q "Height: 1$"; }
wait_until 60 flat || fail "the window did not shrink"
! process_ended || fail "the program ended when its window lost its height"

xdotool windowsize "$window" 640 480
restored() { xwininfo -id "$window" | grep -q "Height: 480$"; }
wait_until 60 restored || fail "the window did not get its size back"
focus "$window"
lit() { shoot "$work/after.png" && shows_cloud "$work/after.png"; }
wait_until 40 lit || fail "nothing drawn after the resize"

xdotool windowsize "$window" 900 400
reshaped() { xwininfo -id "$window" | grep -q "Width: 900$" && xwininfo -id "$window" | grep -q "Height: 400$"; }
wait_until 60 reshaped || fail "the window did not take its new shape"
focus "$window"
core_follows() {
  shoot "$work/reshaped.png"
  read -r core_width core_height core_x core_y < <(bright_box "$work/reshaped.png")
  awk -v w="$core_width" -v h="$core_height" -v x="$core_x" -v y="$core_y" \
    'BEGIN { exit !(x > 900 * 0.4 && x < 900 * 0.6 && y > 400 * 0.35 && y < 400 * 0.65 && w / h > 0.8 && w / h < 1.25) }'
}
wait_until 40 core_follows ||
  fail "in a 900 x 400 window the cloud's core is ${core_width:-?} x ${core_height:-?} at (${core_x:-?}, ${core_y:-?})"
quit_with_escape
echo "resize test passed"
