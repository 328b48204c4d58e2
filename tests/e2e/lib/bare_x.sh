# The bare X desktop: the program's window is an X window on the test's own Xvfb display, with no
# window manager. Every other desktop builds on it (openbox and Wine are X too; weston runs on
# this display, and its boxes and other windows are X windows) and redefines what differs there.
# Sourced by lib.sh, not run. Defines:
#   start_program FOLDER [ENV=VALUE...]  starts the program in FOLDER with program_arguments; sets pid
#   presented_count                      strips drawn up to the last presented frame
#   presented_passes                     passes presented (1000 strips each, once seeded)
#   last_viewport                        the last viewport the program set
#   wait_for_main_window                 sets window once the program's window shows
#   focus WINDOW, shoot FILE             the keyboard focus; a screenshot of the program's window
#   keys_may_be_lost                     1 where a key pressed as the focus moves can go astray
#   window_titled TITLE                  the top-level window with exactly this title
#   open_other_window XMESSAGE_OPTIONS   another window (xmessage); sets other and other_pid
#   describe_program_state               on a failure: the X error met, where the program is
#   use_display_of_own [XVFB_OPTION...]  an X server of the test's own, the display from then on

# The OpenGL probe is preloaded: "$work/presented" holds the count of strips drawn at the last
# presented frame, and standard error lists every viewport set. desktop_environment is what the desktop
# adds to the program's environment.
program_arguments=()
desktop_environment=()
start_program() {
  local folder=$1
  shift
  (cd "$folder" && exec env LD_PRELOAD="$GL_PROBE" PARTICLES_PRESENTED_FILE="$work/presented" \
    "${desktop_environment[@]}" "$@" "$PROGRAM" "${program_arguments[@]}" >"$work/stdout" 2>"$work/stderr") &
  watch_program $!
}
presented_count() { cat "$work/presented" 2>/dev/null || echo 0; }
presented_passes() { echo $(($(presented_count) / 1000)); }
# The last viewport the program set, as the probe writes it: "viewport X Y WIDTH HEIGHT".
last_viewport() { grep '^viewport' "$work/stderr" | tail -n 1; }

# The main window is the program's first visible window of at least 100 x 100 (Wine also maps
# small windows of its own for the program, 1 x 1 at -1, -1).
main_window_id() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { exit !(w >= 100 && h >= 100) }' &&
      { echo "$id"; return 0; }
  done
  return 1
}
main_window_appeared() { window=$(main_window_id) && [ -n "$window" ]; }
wait_for_main_window() { wait_until 90 main_window_appeared || fail "no window appeared"; }

focus() { xdotool windowfocus --sync "$1"; }
keys_may_be_lost=0
shoot() { import -window "$window" "$1"; }

window_titled() {
  xwininfo -root -children | awk -v name="\"$1\":" '$2 == name { print $1; exit }'
}

open_other_window() {
  xmessage "$@" "another window" &
  other_pid=$!
  other=""
  other_appeared() {
    other=$(xdotool search --onlyvisible --class xmessage 2>/dev/null | head -n 1) && [ -n "$other" ]
  }
  wait_until 40 other_appeared || fail "the other window did not appear"
}

# An X server the test may break, or take away: its options are the test's, and it becomes the
# display of all that follows.
use_display_of_own() {
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 "$@" 3>"$work/display" 2>"$work/xvfb.log" &
  own_server=$!
  display_open() { [ -s "$work/display" ]; }
  wait_until 60 display_open || fail "no display of the test's own started: $(tail -n 5 "$work/xvfb.log")"
  export DISPLAY=":$(cat "$work/display")"
}

describe_program_state() {
  describe_x_error
  program_backtrace
}

program_backtrace() {
  if ! process_ended; then
    echo "where the program is:" >&2
    timeout "$(scaled 20)" gdb -p "$pid" -batch -ex "thread 1" -ex "bt 20" 2>/dev/null | grep -E "^#" >&2 || true
  fi
}

# describe_x_error: for an X error in the program's standard error (Xlib's report, or the
# program's line for an error it survived), the failed request and what the window it names is,
# if it still exists, and otherwise the windows now in the same client's range of ids (a server
# gives a departed client's range to the next client).
describe_x_error() {
  [ -s "$work/stderr" ] || return 0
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
    timeout "$(scaled 5)" xprop -id "$id" WM_CLASS WM_NAME _NET_WM_PID WM_TRANSIENT_FOR >&2 || true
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
