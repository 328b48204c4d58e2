#!/usr/bin/env bash
# As a Wayland client without "particle.bmp": the message reaches the user by SDL's route, or on
# standard error where there is none. SDL shows a box on Wayland with zenity, absent here (the
# program gets no PATH to find it on), and then as an X11 box where an X display is reachable, as
# under XWayland. The window still appears, stays black, and quits on Escape.
# Usage: wayland_missing_sprite_test.sh box|stderr
#   box:    an X display is reachable: one "GL initialization failed." box (test build)
#   stderr: none is (DISPLAY empty): the message and its reason on standard error
source "$(dirname "$0")/lib.sh"

mkdir -p "$work/empty" "$work/no-programs"
case $1 in
  box)
    start_program "$work/empty" PATH="$work/no-programs" PARTICLES_ECHO_MESSAGES=1
    dismiss_box "$(basename "$PROGRAM")" "GL initialization failed." ;;
  stderr)
    start_program "$work/empty" PATH="$work/no-programs" DISPLAY=
    reported() { grep -qx "$(basename "$PROGRAM"): GL initialization failed." "$work/stderr"; }
    wait_until 60 reported || fail "the message did not reach standard error: $(cat "$work/stderr")" ;;
  *) fail "unknown route '$1'" ;;
esac
grep -q "particle.bmp: cannot open it" "$work/stderr" || fail "no reason given: $(cat "$work/stderr")"
wait_for_main_window
focus "$window"
black() { shoot "$work/black.png"; [ "$(brightness "$work/black.png")" = 0 ]; }
wait_until 60 black || fail "the window is not black: brightness $(brightness "$work/black.png")"
quit_with_escape
echo "wayland missing sprite test ($1) passed"
