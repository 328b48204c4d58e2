#!/usr/bin/env bash
# The window opens at its place and size, fills with glowing particles in the first palette row's
# colour, and Escape ends the program promptly with status 0.
source "$(dirname "$0")/lib.sh"

start_program "$(sprite_folder)"
wait_for_main_window
geometry=$(xwininfo -id "$window")
corner() { awk -v at="Absolute upper-left $1:" 'index($0, at) { print $NF }' <<<"$geometry"; }
if [ "$desktop" = wine ]; then
  # Windows places the window's frame at (110, 46); the client area lies inside its border and
  # caption, whose sizes are the system's.
  [ "$(corner X)" -gt 110 ] && [ "$(corner X)" -le 126 ] || fail "frame not at x 110: $geometry"
  [ "$(corner Y)" -gt 46 ] && [ "$(corner Y)" -le 94 ] || fail "frame not at y 46: $geometry"
else
  [ "$(corner X)" = 110 ] || fail "window not at x 110: $geometry"
  [ "$(corner Y)" = 46 ] || fail "window not at y 46: $geometry"
fi
grep -q "Width: 640" <<<"$geometry" || fail "client area not 640 wide"
grep -q "Height: 480" <<<"$geometry" || fail "client area not 480 high"
[ -z "$(xdotool getwindowname "$window")" ] || fail "the title is not empty"

focus "$window"
# Particles reborn since start-up take palette row 0, (1.0, 0.5, 0.5): red twice green, green as blue.
lit_in_row_0() {
  shoot "$work/cloud.png"
  [ "$(brightness "$work/cloud.png" | awk '{ print ($1 > 0.002) }')" = 1 ] && tint_is "$work/cloud.png" 2 1
}
wait_until 15 lit_in_row_0 || fail "no glowing particles in the first palette row: tint $(tint "$work/cloud.png")"

started=$(date +%s%N)
quit_with_escape
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
[ "$elapsed_ms" -lt 5000 ] || fail "Escape took ${elapsed_ms} ms to end the program"
echo "window test passed"
