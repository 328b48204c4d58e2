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
# repaints), the spray falls from the centre to the bottom edge, in palette row 0's tint alone.
# The tint tells the spray from the first generation, of all twelve rows, which is as tall and
# narrow for a moment as it spreads out: measured then (where the test's own steps are as slow as
# the program, under emulation), the widths below would be that generation's.
spray_formed() {
  local width height
  shoot "$work/now.png"
  read -r width height _ <<<"$(bright_box "$work/now.png")"
  below 150 "$height" && below "$width" 200 && tint_is "$work/now.png" 2 1
}
wait_until 60 spray_formed ||
  fail "no steady spray to measure: box $(bright_box "$work/now.png"), tint $(tint "$work/now.png")"

# Page Down 300 times: the view depth goes from -40 to -70, so the spray looks 4/7 as wide.
width_before=$(box 1)
xdotool key --delay 2 --repeat 300 Next
narrower() { below "$(box 1)" "$(awk -v w="$width_before" 'BEGIN { print w * 0.8 }')"; }
wait_until 40 narrower || fail "Page Down did not shrink the cloud: width $width_before -> $(box 1)"

# Keypad 5 throws every particle out again from the centre with the wide velocities: the cloud
# grows wide, for the passes its particles take to fade (at most 334), which the screenshots can
# outlast where the program runs fast. Keypad 5 is pressed again once that many passes have been
# presented since the last press (a key held would throw them out again faster than a slow
# program spreads them).
width_before=$(box 1)
press_burst() {
  burst_pressed_at=$(presented_passes)
  xdotool key "$keypad_5"
}
burst_over() { (($(presented_passes) - burst_pressed_at > 334)); }
wider() { below "$(awk -v w="$width_before" 'BEGIN { print w * 2 }')" "$(box 1)"; }
burst_seen() {
  ! burst_over || press_burst
  wider
}
press_burst
wait_until 60 burst_seen || fail "keypad 5 did not burst the cloud: width $width_before -> $(box 1)"

# Keypad 8 held: auto-repeat raises the pull until it points upwards (80 repeats turn it from
# -0.8 to 0), and the spray rises from the middle of the window, where new particles leave,
# instead of falling from it. Where the view is, and whether the burst has faded, does not matter.
xdotool key --delay 2 --repeat 300 Page_Up  # back to the starting depth
upper_part=$(identify -format '%[fx:h * 0.4]' "$work/now.png")
xdotool keydown "$keypad_8"
rising() { below "$(box 4)" "$upper_part"; }
risen=0
wait_until 90 rising && risen=1
xdotool keyup "$keypad_8"
[ "$risen" = 1 ] || fail "holding keypad 8 did not lift the spray: its centre is at y $(box 4), not above $upper_part"

# F1: each timer tick moves new particles on to the next palette row, and the spray's tint leaves
# row 0's, which all particles reborn since start-up have taken. Whatever the frame rate: where
# particles live less than a second, the spray is one row at a time, back in row 0 for one second
# in twelve; where they live longer, it mixes the rows that follow, never row 0 alone.
shoot "$work/row0.png"
read -r row0_red_green row0_green_blue <<<"$(tint "$work/row0.png")"
xdotool key F1
recoloured() {
  shoot "$work/tint.png"
  ! tint_is "$work/tint.png" "$row0_red_green" "$row0_green_blue"
}
wait_until 60 recoloured ||
  fail "F1 did not change the colour of new particles: tint $(tint "$work/tint.png"), as before F1: $row0_red_green $row0_green_blue"

quit_with_escape
echo "keys test passed"
