# The weston desktop: the program runs as a native Wayland client of weston, itself a window on
# the test's X display (WESTON_SCALE sets its output's scale). The program's window is no X
# window there: it is found, focused and shot through weston's. Sourced by lib.sh over
# lib/bare_x.sh, not run; message boxes and other windows stay X windows.

start_desktop() {
  failure_logs+=("$work/weston.log")
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # weston draws the pointer into the picture, wherever it is: every client, the program among
  # them, gets a pointer theme whose pointer is one transparent pixel.
  invisible_pointer_theme "$work/cursors"
  export XCURSOR_PATH="$work/cursors" XCURSOR_THEME=invisible
  # No panel, and a background without black, so that the only black area is the program's.
  printf '[shell]\npanel-position=none\nbackground-color=0xff336699\n' >"$work/weston.ini"
  # weston's sizes are logical: its window is that times the scale, and fills the screen.
  local size=${PARTICLES_SCREEN_SIZE:-1024x768} scale=${WESTON_SCALE:-1}
  local width=$((${size%x*} / scale)) height=$((${size#*x} / scale))
  weston --backend=x11-backend.so --use-pixman --config="$work/weston.ini" --socket=particles-test \
    --idle-time=0 --width="$width" --height="$height" --scale="$scale" >"$work/weston.log" 2>&1 &
  weston_started() {
    [ -S "$XDG_RUNTIME_DIR/particles-test" ] &&
      weston_window=$(xwininfo -root -children | awk '/"Weston Compositor/ { print $1; exit }') &&
      [ -n "$weston_window" ]
  }
  wait_until 60 weston_started || fail "weston did not start: $(cat "$work/weston.log")"
  # weston follows the X pointer by its moves, and takes its place only where it enters weston's
  # window; the entry at weston's start can come before its output takes pointers and be dropped,
  # leaving weston's pointer at the corner and every later move offset by the X pointer's start,
  # so that clicks meant for the program land on the background, which takes the keyboard focus.
  # In the corner both agree whatever weston made of that entry, and there no window opens
  # under the pointer.
  xdotool mousemove --sync 0 0
  xdotool windowfocus --sync "$weston_window"
  desktop_environment=(SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=particles-test)
}

# invisible_pointer_theme FOLDER: writes an X cursor theme "invisible" into FOLDER whose pointers
# are one transparent pixel (the Xcursor file format: a header, one table entry, one image).
invisible_pointer_theme() {
  local cursors="$1/invisible/cursors" name
  mkdir -p "$cursors"
  # Little-endian 32-bit words: "Xcur", header 16 bytes, version 1.0, 1 entry; entry: image type,
  # nominal size 1, at byte 28; image: header 36 bytes, image type, size 1, version 1, 1 x 1 pixel,
  # hot spot 0 0, no delay, one pixel 0x00000000.
  printf 'Xcur\x10\0\0\0\0\0\1\0\1\0\0\0\2\0\xfd\xff\1\0\0\0\x1c\0\0\0''\x24\0\0\0\2\0\xfd\xff\1\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' >"$cursors/left_ptr"
  for name in default arrow top_left_arrow text xterm hand2 pointer; do
    cp "$cursors/left_ptr" "$cursors/$name"
  done
}

# The program's window is the black area of at least 320 x 240 on weston's output, found in a
# screenshot of the screen (the opening drops thin black lines, such as the pointer's outline).
# Sets window to its geometry, WxH+X+Y.
wayland_window_appeared() {
  import -window "$weston_window" "$work/screen.png" 2>/dev/null || return 1
  window=$(convert "$work/screen.png" -fill white +opaque black -negate -morphology Open Square:4 \
    -trim -format '%wx%h%O' info: 2>/dev/null) &&
    awk -v g="$window" 'BEGIN { split(g, a, /[x+]/); exit !(a[1] >= 320 && a[2] >= 240) }'
}
wait_for_main_window() { wait_until 90 wayland_window_appeared || fail "no window appeared on weston"; }

# Keys reach the focused Wayland window while weston's own X window has the X focus; and since
# weston can lose track of its focused window while another X window (a message box) has the X
# focus, the program's window is also clicked, as a user would. A key pressed just after a box
# has closed can still miss the window (seen once in a few dozen runs).
keys_may_be_lost=1
focus() {
  if [ "$1" != "$window" ]; then
    xdotool windowfocus --sync "$1"
    return
  fi
  xdotool windowfocus --sync "$weston_window"
  local x y
  read -r x y < <(awk -v g="$window" 'BEGIN { split(g, a, /[x+]/); print a[3] + a[1] / 2, a[4] + a[2] / 2 }')
  xdotool mousemove --sync "$x" "$y" click 1
}

shoot() {
  import -window "$weston_window" "$work/screen.png" && convert "$work/screen.png" -crop "$window" +repage "$1"
}

# Errors of the X protocol are none of a Wayland client's.
describe_program_state() { program_backtrace; }
