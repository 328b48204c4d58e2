#!/usr/bin/env bash
# A window destroyed by another client (as `xdotool windowclose` does, or a window
# manager that crashes with it) ends the program as closing it would: status 0, and one line on
# standard error that says what happened. Whether the program was animating, with frames on
# their way to the window, or asleep in its wait for the next event, which nothing but the
# window's destruction wakes.
# Usage: destroyed_window_test.sh animating|asleep
source "$(dirname "$0")/lib.sh"

start_in_state "$1"

xdotool windowclose "$window"
expect_exit 0
# The OpenGL probe's own lines left out.
lines=$(grep -v -E '^(viewport|strips drawn)' "$work/stderr" || true)
expected="$(basename "$PROGRAM"): the window was destroyed by another X client"
[ "$lines" = "$expected" ] || fail "expected the one line '$expected' on standard error, got: $lines"
echo "destroyed window while $1 test passed"
