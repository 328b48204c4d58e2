#!/usr/bin/env bash
# Windows: at the monitor's DPI (the prefix's LogPixels, given as the argument) the client area
# is 640 x 480 scaled from 96 DPI, the frame's corner stays at (110, 46), and the cloud is drawn
# at the client's full resolution: centred in it, and as large against it as at 96 DPI.
source "$(dirname "$0")/lib.sh"

dpi=$1
WINEDEBUG=-all wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null ||
  fail "cannot set the DPI to $dpi"
wineserver -w
width=$((640 * dpi / 96)) height=$((480 * dpi / 96))

start_program "$(sprite_folder)"
wait_for_main_window
geometry=$(xwininfo -id "$window")
grep -q "Width: $width\$" <<<"$geometry" || fail "at $dpi DPI the client area is not $width wide: $geometry"
grep -q "Height: $height\$" <<<"$geometry" || fail "at $dpi DPI the client area is not $height high: $geometry"
corner() { awk -v at="Absolute upper-left $1:" 'index($0, at) { print $NF }' <<<"$geometry"; }
# The client lies inside the frame, whose border and caption grow with the DPI.
[ "$(corner X)" -gt 110 ] && [ "$(corner X)" -le $((110 + 16 * dpi / 96)) ] || fail "frame not at x 110: $geometry"
[ "$(corner Y)" -gt 46 ] && [ "$(corner Y)" -le $((46 + 48 * dpi / 96)) ] || fail "frame not at y 46: $geometry"

focus "$window"
# The bright core of the cloud, where the new particles leave the centre: its middle is the
# client's (a viewport left at 640 x 480 would put it at (320, 240)), it is as high as it is wide
# (the projection's aspect is the client's), and it takes a share of the client's width that
# does not depend on the DPI, though it grows as the cloud spreads.
centred_and_scaled() {
  shoot "$work/cloud.png"
  read -r core_width core_height core_x core_y < <(bright_box "$work/cloud.png")
  awk -v w="$core_width" -v x="$core_x" -v y="$core_y" -v cw="$width" -v ch="$height" \
    -v h="$core_height" 'BEGIN { exit !(x > cw * 0.4 && x < cw * 0.6 && y > ch * 0.35 && y < ch * 0.65 &&
      w > cw * 0.04 && w < cw * 0.6 && w / h > 0.8 && w / h < 1.25) }'
}
wait_until 15 centred_and_scaled ||
  fail "at $dpi DPI the cloud's core is ${core_width:-?} x ${core_height:-?} at (${core_x:-?}, ${core_y:-?}) in a $width x $height client"
echo "at $dpi DPI: client $width x $height, the cloud's core $core_width x $core_height at ($core_x, $core_y)"
quit_with_escape
echo "DPI test passed"
