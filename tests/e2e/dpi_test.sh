#!/usr/bin/env bash
# Windows: at the monitor's DPI (the prefix's LogPixels, given as the argument) the client area
# is 640 x 480 scaled from 96 DPI, the frame's corner at (110, 46), where that fits in the
# monitor's work area; where it does not, the client is the largest 4:3 one whose window fits, and
# the window is moved into the work area. The cloud is drawn at the client's full resolution:
# centred in it, and as large against it as at 96 DPI. A second argument "shrunk" says that the
# scaled window does not fit on this screen.
source "$(dirname "$0")/lib.sh"

dpi=$1 expected=${2:-scaled}
WINEDEBUG=-all wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null ||
  fail "cannot set the DPI to $dpi"
wineserver -w
scaled_width=$((640 * dpi / 96)) scaled_height=$((480 * dpi / 96))

start_program "$(sprite_folder)"
wait_for_main_window
geometry=$(xwininfo -id "$window")
client() { awk -v at="$1:" 'index($0, at) { print $NF }' <<<"$geometry"; }
width=$(client Width) height=$(client Height)
read -r _ left top outer_width outer_height _ work_left work_top work_width work_height < <(
  WINEDEBUG=-all wine "$SHOW_WINDOW" where | tr -d '\r')
where="client $width x $height at ($(client 'Absolute upper-left X'), $(client 'Absolute upper-left Y')), window $outer_width x $outer_height at ($left, $top), work area $work_width x $work_height at ($work_left, $work_top)"
[ $((width * 3)) -eq $((height * 4)) ] || fail "at $dpi DPI the client is not 4:3: $where"
((left >= work_left && top >= work_top && left + outer_width <= work_left + work_width &&
  top + outer_height <= work_top + work_height)) || fail "at $dpi DPI the window leaves the work area: $where"
if [ "$expected" = scaled ]; then
  [ "$width" -eq "$scaled_width" ] && [ "$height" -eq "$scaled_height" ] ||
    fail "at $dpi DPI the client is not $scaled_width x $scaled_height: $where"
  [ "$left" -eq 110 ] && [ "$top" -eq 46 ] || fail "at $dpi DPI the frame is not at (110, 46): $where"
else
  # Shrunk, it is as large as fits: one more step of 4 x 3 pixels would not.
  ((width <= scaled_width && (outer_width + 4 > work_width || outer_height + 3 > work_height))) ||
    fail "at $dpi DPI the client is smaller than fits: $where"
fi
echo "at $dpi DPI: $where"

focus "$window"
turn_gravity_off
# The bright core of the cloud, where the new particles leave the centre: its middle is the
# client's (a viewport left at 640 x 480 would put it at (320, 240)), it is as high as it is wide
# (the projection's aspect is the client's), and it takes a share of the client's width that
# does not depend on the DPI.
centred_and_scaled() {
  shoot "$work/cloud.png"
  read -r core_width core_height core_x core_y < <(bright_box "$work/cloud.png")
  awk -v w="$core_width" -v x="$core_x" -v y="$core_y" -v cw="$width" -v ch="$height" \
    -v h="$core_height" 'BEGIN { exit !(x > cw * 0.4 && x < cw * 0.6 && y > ch * 0.35 && y < ch * 0.65 &&
      w > cw * 0.04 && w < cw * 0.6 && w / h > 0.8 && w / h < 1.25) }'
}
wait_until 60 centred_and_scaled ||
  fail "at $dpi DPI the cloud's core is ${core_width:-?} x ${core_height:-?} at (${core_x:-?}, ${core_y:-?}) in a $width x $height client"
echo "at $dpi DPI: client $width x $height, the cloud's core $core_width x $core_height at ($core_x, $core_y)"
quit_with_escape
echo "DPI test passed"
