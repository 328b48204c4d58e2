#!/usr/bin/env bash
# On a Wayland output of scale 2, the window's 640 x 480 are 1280 x 960 pixels, and the
# projection follows the drawable size in pixels: the viewport is 1280 x 960 and the cloud sits in
# the middle of the window, not in a corner of it.
WESTON_SCALE=2
source "$(dirname "$0")/lib.sh"

start_program "$(sprite_folder)"
wait_for_main_window
[ "${window%%+*}" = 1280x960 ] || fail "the window is $window on screen, expected 1280x960"
focus "$window"
viewport_set() { [ "$(last_viewport)" = "viewport 0 0 1280 960" ]; }
wait_until 40 viewport_set || fail "the viewport is '$(last_viewport)', expected 0 0 1280 960"

centred() {
  shoot "$work/cloud.png"
  bright_box "$work/cloud.png" | awk '{ exit !($3 > 540 && $3 < 740) }'
}
wait_until 60 centred || fail "the cloud is not in the middle: box $(bright_box "$work/cloud.png")"
quit_with_escape
echo "wayland scale test passed"
