#!/usr/bin/env bash
# The display going away under the program (the X server ends, or the Wayland compositor does)
# ends it with status 1 and one line that says so; also while a message box is open, whose own
# connection goes with it (the message it could not show is then written instead).
# xkill, which destroys no window but cuts the program's connection, ends it the same way.
# Usage: lost_display_test.sh running|message_box|xkill (on X, a server of the test's own, which
# ends, or whose connection xkill cuts; under weston, weston itself goes)
source "$(dirname "$0")/lib.sh"

if [ "$desktop" = weston ]; then
  server=$(pgrep -P $$ -x weston) || fail "weston is not this test's"
  lost="$(basename "$PROGRAM"): Lost the connection to the Wayland display particles-test"
else
  use_display_of_own
  server=$own_server
  lost="$(basename "$PROGRAM"): Lost the connection to the X display $DISPLAY"
fi

case $1 in
  running)
    start_program "$(sprite_folder)"
    wait_for_main_window ;;
  message_box) start_in_state message_box ;;
  xkill)
    [ "$desktop" != weston ] || fail "xkill is for X"
    start_program "$(sprite_folder)"
    wait_for_main_window ;;
  *) fail "unknown state '$1'" ;;
esac

if [ "$1" = xkill ]; then
  xkill -id "$window" >/dev/null
else
  kill "$server"
fi
expect_exit 1
said=$(grep -c -x -F "$lost" "$work/stderr" || true)
[ "$said" -eq 1 ] || fail "expected the line '$lost' once, got it $said times"
echo "lost display while $1 test passed"
