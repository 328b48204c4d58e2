#!/usr/bin/env bash
# Without "particle.bmp" the program reports "GL initialization failed." once, then shows a black
# window that still quits on Escape.
source "$(dirname "$0")/lib.sh"

mkdir -p "$work/empty"
start_program "$work/empty" PARTICLES_ECHO_MESSAGES=1
dismiss_box "$(program_title)" "GL initialization failed."
wait_for_main_window
focus "$window"
sleep_a_frame() { shoot "$work/black.png"; [ "$(brightness "$work/black.png")" = 0 ]; }
wait_until 60 sleep_a_frame || fail "the window is not black: brightness $(brightness "$work/black.png")"
[ "$(grep -c '^message box' "$work/stderr")" -eq 1 ] || fail "more than one message: $(cat "$work/stderr")"
quit_with_escape
echo "missing sprite test passed"
