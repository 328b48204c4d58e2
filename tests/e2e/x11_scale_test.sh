#!/usr/bin/env bash
# An X11 desktop's scale, published as Xft.dpi in the X resource database (as GNOME and KDE do,
# and xrdb here): the window's client area is 640 x 480 scaled from 96 DPI, its corner at
# (110, 46) in the screen's pixels (a window manager's frame corner there), where that fits on the
# screen, and is moved in where it does not; the viewport and the projection follow the client's
# size.
# Usage: x11_scale_test.sh SETTING EXPECTED: SETTING is Xft.dpi's value, or "none" for a
# resource database without it (a value that is no density must be said on standard error);
# EXPECTED the client's geometry, WIDTHxHEIGHT+LEFT+TOP.
source "$(dirname "$0")/lib.sh"

setting=$1 expected=$2
# Other desktop settings beside it, as a desktop writes them; -nocpp: the lines need no C
# preprocessor, which a minimal system lacks.
{
  printf 'Xft.antialias:\t1\nXft.hinting:\t1\n'
  [ "$setting" = none ] || printf 'Xft.dpi:\t%s\n' "$setting"
} | xrdb -nocpp -merge || fail "xrdb cannot set the resource database"
published=$(xrdb -query | awk '$1 == "Xft.dpi:" { print $2 }')
[ "$published" = "${setting/none/}" ] || fail "the display's Xft.dpi is '$published', expected '$setting'"

start_program "$(sprite_folder)"
wait_for_main_window
geometry=$(xwininfo -id "$window")
client() { awk -v at="$1:" 'index($0, at) { print $NF }' <<<"$geometry"; }
width=$(client Width) height=$(client Height)
found="$width x $height at ($(client 'Absolute upper-left X'), $(client 'Absolute upper-left Y'))"
[ "${width}x${height}+$(client 'Absolute upper-left X')+$(client 'Absolute upper-left Y')" = "$expected" ] ||
  fail "with Xft.dpi $setting the client is $found, expected $expected"
if ! [[ $setting =~ ^(none|[0-9]+)$ ]]; then
  grep -q "Xft.dpi, \"$setting\", is no density" "$work/stderr" ||
    fail "the program did not say that Xft.dpi $setting is no density"
fi

viewport_is_client() { [ "$(last_viewport)" = "viewport 0 0 $width $height" ]; }
wait_until 40 viewport_is_client ||
  fail "with Xft.dpi $setting the viewport is '$(last_viewport)', expected 0 0 $width $height"
# The bright core of the cloud, where the new particles leave the centre, lies across the middle
# of the client (a viewport left at 640 x 480 would put it at x 320) and takes a share of its
# width that does not depend on the scale. Gravity stretches it downwards as the cloud falls, by
# as much as the frames drawn so far: its height and vertical place are left to the viewport.
focus "$window"
core_across_the_middle() {
  shoot "$work/cloud.png"
  read -r core_width core_height core_x core_y < <(bright_box "$work/cloud.png")
  awk -v w="$core_width" -v x="$core_x" -v cw="$width" \
    'BEGIN { exit !(x > cw * 0.4 && x < cw * 0.6 && w > cw * 0.04 && w < cw * 0.6) }'
}
wait_until 60 core_across_the_middle ||
  fail "with Xft.dpi $setting the cloud's core is ${core_width:-?} x ${core_height:-?} at (${core_x:-?}, ${core_y:-?}) in a $width x $height client"
echo "with Xft.dpi $setting: client $found, the cloud's core $core_width x $core_height at ($core_x, $core_y)"
quit_with_escape
echo "X11 scale test passed"
