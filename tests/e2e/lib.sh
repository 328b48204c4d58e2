# Shared helpers of the end-to-end tests: the real program in a real window on its own Xvfb
# display, driven by xdotool key events and watched through ImageMagick screenshots.
# Every wait polls a condition against a deadline; nothing relies on a bare sleep.
# The caller sets PROGRAM (the program to run) and SPRITE (the sprite file) before sourcing, and
# may set DESKTOP: "openbox" (a window manager on the display), "weston" (the program runs as a
# native Wayland client of weston, itself a window on the display; WESTON_SCALE sets its output
# scale), "wine" (PROGRAM is the Windows build, run by Wine in a copy of the prefix
# WINE_PREFIX_TEMPLATE) or nothing (bare X, no window manager).

set -euo pipefail

# The calling script runs on a virtual display of its own.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/virtual-display.sh"
rerun_on_virtual_display "$0" "$@"

work=$(mktemp -d)
pid=""
window=""
wine_copy=""
desktop=${DESKTOP:-}
# Whatever the test started ends with it, passed or failed.
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid" 2>/dev/null || true; fi
  if [ -n "${WINEPREFIX:-}" ]; then timeout 20 wineserver -k 2>/dev/null || true; fi
  [ -z "$wine_copy" ] || rm -rf "$wine_copy"
  local started
  started=$(jobs -p)
  [ -z "$started" ] || kill $started 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/stderr" ]; then
    echo "the program's standard error, last lines:" >&2
    grep -v '^viewport' "$work/stderr" | tail -n 10 >&2
  fi
  describe_x_error
  local log
  for log in "$work/weston.log" "$work/openbox.log"; do
    if [ -s "$log" ]; then
      echo "$(basename "$log"), last lines:" >&2
      tail -n 10 "$log" >&2
    fi
  done
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && [ "$desktop" != wine ]; then
    echo "where the program is:" >&2
    timeout 20 gdb -p "$pid" -batch -ex "thread 1" -ex "bt 20" 2>/dev/null | grep -E "^#" >&2 || true
  fi
  exit 1
}

# describe_x_error: for an X error in the program's standard error (Xlib's report, or the
# program's line for an error it survived), the failed request and what the window it names is,
# if it still exists, and otherwise the windows now in the same client's range of ids (a server
# gives a departed client's range to the next client).
describe_x_error() {
  [ -s "$work/stderr" ] && [ "$desktop" != weston ] && [ "$desktop" != wine ] || return 0
  local errors=$work/stderr request id
  request=$(grep -a -m 1 -E '^  Major opcode of failed request:' "$errors" | sed 's/.*: *//') ||
    request=$(grep -a -m 1 -o -E '^X error ignored: .* in [A-Za-z_]+' "$errors" | sed 's/.* in //') ||
    return 0
  id=$(grep -a -m 1 -E '^  Resource id in failed request:' "$errors" | sed 's/.*: *//') ||
    id=$(grep -a -m 1 -o -E 'about window 0x[0-9a-f]+' "$errors" | sed 's/about window //') ||
    { echo "the X error: request $request" >&2; return 0; }
  echo "the X error: request $request about $id" >&2
  if xwininfo -id "$id" >"$work/xwininfo" 2>/dev/null; then
    echo "that window now:" >&2
    grep -E 'Window id|Absolute|Width|Height|Map State' "$work/xwininfo" >&2
    timeout 5 xprop -id "$id" WM_CLASS WM_NAME _NET_WM_PID WM_TRANSIENT_FOR >&2 || true
  else
    local range=$((id & ~0x1fffff))
    echo "that window no longer exists; windows now in its client's range $(printf '0x%x' "$range"):" >&2
    local window rest listed=0
    while read -r window rest; do
      if [[ $window == 0x* ]] && ((window >= range && window < range + 0x200000)); then
        echo "  $window $rest" >&2
        listed=1
      fi
    done < <(xwininfo -root -tree 2>/dev/null)
    [ "$listed" = 1 ] || echo "  none: that client has gone" >&2
  fi
}

# wait_until SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds or time runs out.
wait_until() {
  local deadline=$(($(date +%s%N) + $1 * 1000000000))
  shift
  until "$@"; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# start_program FOLDER [ENV=VALUE ...]: starts the program in FOLDER, with the arguments in
# program_arguments (none by default); sets pid. The OpenGL probe
# is preloaded: "$work/presented" holds the glBegin count at the last presented frame, and
# standard error lists every viewport set.
# Under Wine there is no probe: pid is Wine's process of the program.
program_arguments=()
start_program() {
  local folder=$1
  shift
  if [ "$desktop" = wine ]; then
    (cd "$folder" && exec env "$@" wine "$PROGRAM" "${program_arguments[@]}" >"$work/stdout" 2>"$work/stderr") &
  else
    (cd "$folder" && exec env LD_PRELOAD="$GL_PROBE" PARTICLES_PRESENTED_FILE="$work/presented" \
      "${desktop_environment[@]}" "$@" "$PROGRAM" "${program_arguments[@]}" >"$work/stdout" 2>"$work/stderr") &
  fi
  pid=$!
}
# Under Wine, a program started by another Windows program is found by its name among the
# processes of this test's own prefix; sets pid.
found_program_in_prefix() {
  local candidate
  pid=""
  for candidate in $(pgrep -x "$(basename "$PROGRAM")"); do
    if tr '\0' '\n' 2>/dev/null <"/proc/$candidate/environ" | grep -qx "WINEPREFIX=$WINEPREFIX"; then
      pid=$candidate
      return 0
    fi
  done
  return 1
}
presented_count() { cat "$work/presented" 2>/dev/null || echo 0; }

# A folder holding the sprite, as the program expects its current directory to.
sprite_folder() {
  local folder="$work/run"
  mkdir -p "$folder"
  cp "$SPRITE" "$folder/particle.bmp"
  echo "$folder"
}

# Wine also maps small windows of its own for the program (1 x 1 at -1, -1): the main window is
# the first of at least 100 x 100.
main_window_id() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { exit !(w >= 100 && h >= 100) }' &&
      { echo "$id"; return 0; }
  done
  return 1
}
main_window_appeared() { window=$(main_window_id) && [ -n "$window" ]; }

# Under weston the program's window is no X window: it is the black area of at least 320 x 240
# on weston's output, found in a screenshot of the screen (the opening drops thin black lines,
# such as the pointer's outline). Sets window to its geometry, WxH+X+Y.
wayland_window_appeared() {
  import -window "$weston_window" "$work/screen.png" 2>/dev/null || return 1
  window=$(convert "$work/screen.png" -fill white +opaque black -negate -morphology Open Square:4 \
    -trim -format '%wx%h%O' info: 2>/dev/null) &&
    awk -v g="$window" 'BEGIN { split(g, a, /[x+]/); exit !(a[1] >= 320 && a[2] >= 240) }'
}

# wait_for_main_window: sets window once the program's visible window exists.
wait_for_main_window() {
  if [ "$desktop" = weston ]; then
    wait_until 30 wayland_window_appeared || fail "no window appeared on weston"
  else
    wait_until 30 main_window_appeared || fail "no window appeared"
  fi
}

# focus WINDOW: gives WINDOW the keyboard focus. Under weston, keys reach the focused Wayland
# window while weston's own X window has the X focus; and since weston can lose track of its
# focused window while another X window (a message box) has the X focus, the program's window is
# also clicked, as a user would.
focus() {
  if [ "$desktop" = weston ] && [ "$1" = "$window" ]; then
    xdotool windowfocus --sync "$weston_window"
    local x y
    read -r x y < <(awk -v g="$window" 'BEGIN { split(g, a, /[x+]/); print a[3] + a[1] / 2, a[4] + a[2] / 2 }')
    xdotool mousemove --sync "$x" "$y" click 1
  else
    xdotool windowfocus --sync "$1"
  fi
}

shoot() {
  if [ "$desktop" = weston ]; then
    import -window "$weston_window" "$work/screen.png" && convert "$work/screen.png" -crop "$window" +repage "$1"
  else
    import -window "$window" "$1"
  fi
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

# The desktop the test asked for.
desktop_environment=()
# openbox announces itself before it has finished starting, and on its first start in a fresh
# home a window mapped then may never be managed: it is ready once it has framed a test window of
# its own, and a test window it ignores is replaced by another until one is framed.
start_openbox() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  local openbox_pid=$!
  announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  wait_until 10 announced || fail "openbox did not start"
  local probe_pid="" probe=""
  framed() {
    probe=$(xdotool search --onlyvisible --class xmessage 2>/dev/null | head -n 1) && [ -n "$probe" ] &&
      xprop -id "$probe" _NET_FRAME_EXTENTS 2>/dev/null | grep -q "="
  }
  probe_framed() {
    xmessage -geometry +0+0 "probe" &
    probe_pid=$!
    wait_until 5 framed && return 0
    kill "$probe_pid"
    wait "$probe_pid" 2>/dev/null || true
    return 1
  }
  if ! wait_until 60 probe_framed; then
    timeout 20 gdb -p "$openbox_pid" -batch -ex "thread apply all bt 12" 2>/dev/null | grep -E "^(#|Thread)" >&2 || true
    fail "openbox framed no window"
  fi
  kill "$probe_pid"
  gone() { [ -z "$(xdotool search --onlyvisible --class xmessage 2>/dev/null)" ]; }
  wait_until 10 gone || fail "openbox's test window did not close"
}
start_weston() {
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
  wait_until 20 weston_started || fail "weston did not start: $(cat "$work/weston.log")"
  xdotool windowfocus --sync "$weston_window"
  desktop_environment=(SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=particles-test)
}
# A Wine prefix of the test's own: a copy of the template that shares its unchanging files (hard
# links, so beside the template, on its file system) and owns the registry files Wine rewrites.
# Wine's own chatter is off.
start_wine() {
  [ -d "${WINE_PREFIX_TEMPLATE:-}" ] || fail "no Wine prefix template in WINE_PREFIX_TEMPLATE"
  wine_copy=$(mktemp -d "$(dirname "$WINE_PREFIX_TEMPLATE")/test-prefix.XXXXXX")
  export WINEPREFIX="$wine_copy/prefix" WINEDEBUG=-all
  cp -al "$WINE_PREFIX_TEMPLATE" "$WINEPREFIX"
  local registry
  for registry in "$WINEPREFIX"/*.reg; do
    cp --remove-destination "$WINE_PREFIX_TEMPLATE/$(basename "$registry")" "$registry"
  done
}
case $desktop in
  "") ;;
  openbox) start_openbox ;;
  weston) start_weston ;;
  wine) start_wine ;;
  *) fail "unknown desktop '$desktop'" ;;
esac

# Mean brightness of a screenshot, 0..1.
brightness() { convert "$1" -colorspace Gray -format '%[fx:mean]' info:; }

# The tint of a screenshot's glowing pixels as "red/green green/blue": the mean of each channel over
# pixels that are lit but not saturated (where overlaps add up to white, the tint is lost).
tint() {
  convert "$1" -fx 'intensity > 0.05 && intensity < 0.6 ? u : 0' \
    -format '%[fx:mean.r/max(mean.g,0.0001)] %[fx:mean.g/max(mean.b,0.0001)]' info:
}

# tint_is FILE RED_GREEN GREEN_BLUE: the tint lies within 15 % of the given ratios.
tint_is() {
  tint "$1" | awk -v rg="$2" -v gb="$3" '{ exit !($1 > rg * 0.85 && $1 < rg * 1.15 && $2 > gb * 0.85 && $2 < gb * 1.15) }'
}

# Width, height and centre (x y) of the box around pixels brighter than a quarter.
bright_box() {
  convert "$1" -colorspace Gray -threshold 25% -format '%@' info: |
    sed -E 's/([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)/\1 \2 \3 \4/' |
    awk '{ print $1, $2, $3 + $1 / 2, $4 + $2 / 2 }'
}

# The last viewport the program set, as the OpenGL probe writes it: "viewport X Y WIDTH HEIGHT".
last_viewport() { grep '^viewport' "$work/stderr" | tail -n 1; }

images_differ() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != "0" ]; }

# picture_still: two screenshots a second apart are the same; the later is "$work/still.png".
picture_still() {
  shoot "$work/earlier.png"
  sleep 1
  shoot "$work/still.png"
  ! images_differ "$work/earlier.png" "$work/still.png"
}

# Seconds of CPU the program has used so far.
cpu_seconds() {
  awk -v ticks="$(getconf CLK_TCK)" '{ print ($14 + $15) / ticks }' "/proc/$pid/stat"
}

# The caption of the program's boxes: its file's name, without ".exe" on Windows.
program_title() { basename "$PROGRAM" .exe; }

# The id of a top-level window with exactly this title.
window_titled() {
  xwininfo -root -children | awk -v name="\"$1\":" '$2 == name { print $1; exit }'
}

# dismiss_box TITLE TEXT: waits for the next message box, titled TITLE, checks that it carries
# TEXT (the test build copies each message to standard error as it shows it), and presses Return
# on it until it closes: until the program has gone on to its next message, or no box is left.
boxes_dismissed=0
messages_shown() { grep -c '^message box' "$work/stderr" || true; }
dismiss_box() {
  local title=$1 text=$2 box=""
  box_shown() {
    box=$(window_titled "$title") && [ -n "$box" ] &&
      xwininfo -id "$box" 2>/dev/null | grep -q "Map State: IsViewable" &&
      [ "$(messages_shown)" -gt "$boxes_dismissed" ]
  }
  wait_until 20 box_shown || fail "no message box titled '$title' appeared"
  local shown
  shown=$(grep '^message box' "$work/stderr" | tr -d '\r' | sed -n "$((boxes_dismissed + 1))p")
  [ "$shown" = "message box \"$title\": $text" ] || fail "expected box '$title' saying '$text', got: $shown"
  # A box that has only just appeared may miss a key, so Return is pressed until it closes.
  box_gone() {
    focus "$box" 2>/dev/null && xdotool key Return
    sleep 0.2
    [ "$(messages_shown)" -gt $((boxes_dismissed + 1)) ] || [ -z "$(window_titled "$title")" ]
  }
  wait_until 10 box_gone || fail "the box titled '$title' did not close"
  boxes_dismissed=$((boxes_dismissed + 1))
}

# open_other_window XMESSAGE_OPTIONS...: opens another window (xmessage) and waits until it shows;
# sets other (its window) and other_pid.
open_other_window() {
  xmessage "$@" "another window" &
  other_pid=$!
  other=""
  other_appeared() {
    other=$(xdotool search --onlyvisible --class xmessage 2>/dev/null | head -n 1) && [ -n "$other" ]
  }
  wait_until 10 other_appeared || fail "the other window did not appear"
}

# start_with_focus_elsewhere: starts the program beside its sprite, gives its window the focus,
# then gives the focus to another window.
start_with_focus_elsewhere() {
  start_program "$(sprite_folder)"
  wait_for_main_window
  focus "$window"
  open_other_window -geometry +800+600
  focus "$other"
}

# use_display_of_own [XVFB_OPTION ...]: starts an X server of the test's own with those options
# (one the test may break, or take away) and makes it the display of all that follows.
use_display_of_own() {
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 "$@" 3>"$work/display" 2>"$work/xvfb.log" &
  own_server=$!
  display_open() { [ -s "$work/display" ]; }
  wait_until 30 display_open || fail "no display of the test's own started: $(tail -n 5 "$work/xvfb.log")"
  export DISPLAY=":$(cat "$work/display")"
}

# start_in_state animating|asleep: starts the program beside its sprite and waits until it
# animates (its window has the focus, and a frame was presented) or sleeps in its wait for the
# next event (another window has the focus, and frames have stopped).
start_in_state() {
  case $1 in
    animating)
      start_program "$(sprite_folder)"
      wait_for_main_window
      focus "$window"
      animating() { [ "$(presented_count)" -gt 0 ]; }
      wait_until 10 animating || fail "the program did not animate" ;;
    asleep)
      start_with_focus_elsewhere
      wait_until 10 frames_settled || fail "frames went on without the focus" ;;
    *) fail "unknown state '$1'" ;;
  esac
}

# frames_settled: no frame has been presented for a second.
frames_settled() {
  local before
  before=$(presented_count)
  sleep 1
  [ "$(presented_count)" = "$before" ]
}

process_ended() { ! kill -0 "$pid" 2>/dev/null; }

# expect_exit STATUS: waits for the program to end and checks its exit status.
expect_exit() {
  wait_until 20 process_ended || fail "the program did not end"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}

quit_with_escape() {
  focus "$window"
  xdotool key Escape
  expect_exit 0
}
