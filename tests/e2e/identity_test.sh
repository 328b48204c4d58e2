#!/usr/bin/env bash
# The window is known by the program's own class and icon, whatever its file is called (it runs
# here under another name): on X11 its WM_CLASS is the class the desktop entry names
# (StartupWMClass) and its _NET_WM_ICON is the master icon scaled as the build scales it; as a
# Wayland client (weston) its app_id, seen in its Wayland protocol log, is that class too, and
# its title stays empty.
# DESKTOP_ENTRY is the desktop entry's template, ICON_MASTER the master icon.
source "$(dirname "$0")/lib.sh"

class=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP_ENTRY")
[ -n "$class" ] || fail "the desktop entry names no StartupWMClass"
mkdir "$work/bin"
cp "$PROGRAM" "$work/bin/renamed-program"
PROGRAM="$work/bin/renamed-program"

if [ "$desktop" = weston ]; then
  start_program "$(sprite_folder)" WAYLAND_DEBUG=client
  wait_for_main_window
  app_ids=$(grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$work/stderr" |
    sed 's/.*("\(.*\)")/\1/' | sort -u)
  [ "$app_ids" = "$class" ] || fail "app_id '$app_ids', expected '$class'"
  titles=$(grep -o 'xdg_toplevel@[0-9]*\.set_title("[^"]*")' "$work/stderr" |
    grep -v '("")' || true)
  [ -z "$titles" ] || fail "the window was given a title: $titles"
else
  start_program "$(sprite_folder)"
  wait_for_main_window
  wm_class=$(xprop -id "$window" -notype WM_CLASS)
  [ "$wm_class" = "WM_CLASS = \"$class\", \"$class\"" ] || fail "$wm_class, expected the class '$class'"

  # _NET_WM_ICON: width, height, then one ARGB number a pixel, rows from the top.
  icon=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON |
    sed 's/^_NET_WM_ICON = //')
  read -r width height < <(tr -d ',' <<<"$icon" | awk '{ print $1, $2 }') || true
  [ -n "$width" ] && [ "$width" = "$height" ] && [ "$width" -ge 32 ] ||
    fail "the window's icon is not a square of at least 32 pixels: ${icon:0:80}"
  # The master scaled to that size, in the same numbers.
  expected=$(convert "$ICON_MASTER" -resize "${width}x${height}" -depth 8 RGBA:- | od -An -v -tu1 |
    tr -s ' \n' '\n\n' | awk -v w="$width" -v h="$height" '
      NF { byte[n++] = $1 }
      END {
        line = w ", " h
        for (i = 0; i < n; i += 4) {
          argb = byte[i + 3] * 16777216 + byte[i] * 65536 + byte[i + 1] * 256 + byte[i + 2]
          line = line ", " sprintf("%.0f", argb)
        }
        print line
      }')
  [ "$icon" = "$expected" ] ||
    fail "the window's ${width} x ${height} icon is not the master icon scaled: ${icon:0:80}..."
fi

quit_with_escape
echo "identity test passed"
