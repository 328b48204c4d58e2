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

if [ "$desktop" = wine ]; then
  # The window class carries the program's icon, large and small: Wine hands both to X as the
  # window's _NET_WM_ICON, a list of (width, height, ARGB pixels...) images. ICON is the .ico.
  xprop -id "$window" -notype 32c _NET_WM_ICON >"$work/net-wm-icon"
  for size in 32 16; do
    awk -v want="$size" -F ', ' '{
      sub(/^[^=]*= /, ""); n = split($0, a, /, /)
      for (i = 1; i + 1 <= n; i += 2 + a[i] * a[i + 1]) {
        if (a[i] != want) continue
        print "P3", a[i], a[i + 1], 255
        for (p = i + 2; p < i + 2 + a[i] * a[i + 1]; p++)
          print int(a[p] / 65536) % 256, int(a[p] / 256) % 256, a[p] % 256
      }
    }' "$work/net-wm-icon" >"$work/window-icon-$size.ppm"
    [ -s "$work/window-icon-$size.ppm" ] || fail "the window has no $size px icon: $(head -c 200 "$work/net-wm-icon")"
    icotool -x -w "$size" -o "$work/program-icon-$size.png" "$ICON"
    convert "$work/program-icon-$size.png" -background black -flatten "$work/program-icon-$size.ppm"
    difference=$( (compare -metric RMSE "$work/window-icon-$size.ppm" "$work/program-icon-$size.ppm" null: 2>&1 || true) |
      sed -E 's/.*\((.*)\)/\1/')
    awk -v d="$difference" 'BEGIN { exit !(d < 0.05) }' ||
      fail "the window's $size px icon is not the program's (RMSE $difference)"
  done
fi

focus "$window"
# Particles reborn since start-up take palette row 0, (1.0, 0.5, 0.5): red twice green, green as blue.
lit_in_row_0() {
  shoot "$work/cloud.png"
  shows_cloud "$work/cloud.png" && tint_is "$work/cloud.png" 2 1
}
wait_until 60 lit_in_row_0 ||
  fail "no glowing particles in the first palette row: tint $(tint "$work/cloud.png") after $(($(presented_count) / 1000)) passes; the focus is on $(xdotool getwindowfocus 2>&1), the window is $window"

# Promptly: the program does not wait for anything more to happen before it ends.
quit_with_escape 10
echo "window test passed"
