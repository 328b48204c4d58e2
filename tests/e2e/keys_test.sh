#!/usr/bin/env bash
# Keys change what is seen: Page Down shrinks the cloud, keypad 5 bursts it, keypad 8 held lifts
# the spray, and F1 turns on the colour cycle that tints new particles with the next rows.
# Usage: keys_test.sh [numlock]: with "numlock", Num Lock is on and the keypad gives digits.
source "$(dirname "$0")/lib.sh"

start_program "$(sprite_folder)"
wait_for_main_window
focus "$window"
if [ "${1:-}" = numlock ]; then
  xdotool key Num_Lock
  keypad_5=KP_5 keypad_8=KP_8
else
  keypad_5=KP_Begin keypad_8=KP_Up
fi

# box FIELD: one figure of the lit area's box in a fresh screenshot (1 width, 2 height, 4 centre y).
box() {
  shoot "$work/now.png"
  bright_box "$work/now.png" | awk -v field="$1" '{ print $field }'
}
below() { [ "$(awk -v a="$1" -v b="$2" 'BEGIN { print (a < b) }')" = 1 ]; }

# Once the first wide generation has faded (up to 334 passes, which a compositor may pace by its
# repaints), the spray falls from the centre to the bottom edge.
spray_formed() { below 150 "$(box 2)" && below "$(box 1)" 200; }
wait_until 60 spray_formed || fail "no steady spray to measure: box $(bright_box "$work/now.png")"

# Page Down 300 times: the view depth goes from -40 to -70, so the spray looks 4/7 as wide.
width_before=$(box 1)
xdotool key --delay 2 --repeat 300 Next
narrower() { below "$(box 1)" "$(awk -v w="$width_before" 'BEGIN { print w * 0.8 }')"; }
wait_until 40 narrower || fail "Page Down did not shrink the cloud: width $width_before -> $(box 1)"

# Keypad 5 throws every particle out again with the wide velocities: the cloud grows wide.
width_before=$(box 1)
xdotool key "$keypad_5"
wider() { below "$(awk -v w="$width_before" 'BEGIN { print w * 2 }')" "$(box 1)"; }
wait_until 60 wider || fail "keypad 5 did not burst the cloud: width $width_before -> $(box 1)"

# Keypad 8 held: auto-repeat raises the pull until it points upwards, and the spray rises.
xdotool key --delay 2 --repeat 300 Page_Up  # back to the starting depth
centre_before=$(box 4)
xdotool keydown "$keypad_8"
rising() { below "$(box 4)" "$(awk -v y="$centre_before" 'BEGIN { print y - 60 }')"; }
risen=0
wait_until 90 rising && risen=1
xdotool keyup "$keypad_8"
[ "$risen" = 1 ] || fail "holding keypad 8 did not lift the spray: centre y $centre_before -> $(box 4)"

# F1: each timer tick moves new particles on to the next palette row; within a few seconds the
# spray turns from row 0's red towards rows 2 to 5, where green leads.
xdotool key F1
greener() {
  shoot "$work/tint.png"
  tint "$work/tint.png" | awk '{ exit !($1 < 1.1) }'
}
wait_until 60 greener || fail "F1 did not shift the colour of new particles: tint $(tint "$work/tint.png")"

quit_with_escape
echo "keys test passed"
