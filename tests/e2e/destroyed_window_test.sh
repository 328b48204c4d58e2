#!/usr/bin/env bash
# A window destroyed by another client (as xkill and `xdotool windowclose` do, or a window
# manager that crashes with it) ends the program as closing it would: status 0, and one line on
# standard error that says what happened. Whether the program was animating, with frames on
# their way to the window, or asleep in its wait for the next event, which nothing but the
# window's destruction wakes.
# Usage: destroyed_window_test.sh animating|asleep
source "$(dirname "$0")/lib.sh"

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

xdotool windowclose "$window"
expect_exit 0
# The OpenGL probe's own lines left out.
lines=$(grep -v -E '^(viewport|glBegin calls)' "$work/stderr" || true)
expected="$(basename "$PROGRAM"): the window was destroyed by another X client"
[ "$lines" = "$expected" ] || fail "expected the one line '$expected' on standard error, got: $lines"
echo "destroyed window while $1 test passed"
