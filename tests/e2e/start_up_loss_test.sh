#!/usr/bin/env bash
# The display going away while the program starts, from outside, as a user's desktop can: the
# program ends with one line that says so and status 1 (its window destroyed: as closing it
# does, status 0), whatever it was doing; it does not spin, crash or show a box about it.
# Usage: start_up_loss_test.sh CASE
#   compositor_at_start (weston): weston killed at points of start-up from 0 to 400 ms, one start
#     for each: before SDL starts, while it starts (where SDL crashed), while the window is made
#     and shown (where SDL waited for good, at full speed)
#   compositor_with_box (weston): weston killed while the start-up box is open (an X11 box)
#   main_window_with_box sprite|current return|TERM|INT: the hidden main window destroyed while
#     the box of a missing sprite, or of "MakeCurrent failed.", is open; then the box dismissed,
#     or the signal sent (SDL waited for good for the window to be shown)
#   box_window: the box's own window destroyed (it drew into a window that was gone, for good):
#     the box counts as one that could not be shown, and the program goes on
source "$(dirname "$0")/lib.sh"

name=$(basename "$PROGRAM")
title=$(program_title)
lost="$name: Lost the connection to the Wayland display particles-test"
not_opened="$name: Cannot open a display: the Wayland display particles-test could not be opened"
destroyed="$name: the window was destroyed by another X client"

# The program's own lines: neither the OpenGL probe's, nor the copies of its messages, nor
# libdecor's.
own_lines() { grep -v -E '^(viewport|strips drawn|message box|libdecor)' "$work/stderr" || true; }

# expect_lines LINE...: the program's own lines are these, in this order.
expect_lines() {
  local expected
  expected=$(printf '%s\n' "$@")
  [ "$(own_lines)" = "$expected" ] || fail "expected the lines: $expected; got: $(own_lines)"
}

kill_weston() {
  local server
  server=$(pgrep -P $$ -x weston) || fail "weston is not this test's"
  kill "$server"
  wait "$server" 2>/dev/null || true
}

# weston's start moves the pointer to the corner and waits for it to get there: it is moved
# away first, or that wait would wait out xdotool's own limit.
restart_weston() {
  rm -rf "$XDG_RUNTIME_DIR"
  xdotool mousemove --sync 5 5
  start_desktop
}

mkdir -p "$work/empty" "$work/no-programs"
case $1 in
  compositor_at_start)
    [ "$desktop" = weston ] || fail "a case for weston"
    for delay_ms in 0 2 4 5 6 8 10 15 20 30 50 80 120 200 300 400; do
      start_program "$(sprite_folder)"
      # Not a wait: the moment of start-up at which the compositor goes.
      sleep "$(awk -v ms="$delay_ms" 'BEGIN { print ms / 1000 }')"
      kill_weston
      expect_exit 1 30
      line=$(own_lines)
      [ "$line" = "$lost" ] || [ "$line" = "$not_opened" ] ||
        fail "weston killed $delay_ms ms into start-up: expected one line saying the display was lost, got: $line"
      echo "$delay_ms ms: $line"
      restart_weston
    done ;;
  compositor_with_box)
    [ "$desktop" = weston ] || fail "a case for weston"
    start_program "$work/empty" PATH="$work/no-programs" PARTICLES_ECHO_MESSAGES=1
    wait_until 60 box_open "$title" || fail "no message box appeared"
    kill_weston
    expect_exit 1
    expect_lines "$name: particle.bmp: cannot open it: No such file or directory" "$lost"
    box_gone() { [ -z "$(window_titled "$title")" ]; }
    wait_until 60 box_gone || fail "the message box outlived the program" ;;
  main_window_with_box)
    case $2 in
      sprite)
        start_program "$work/empty" PARTICLES_ECHO_MESSAGES=1
        message="GL initialization failed."
        reasons=("$name: particle.bmp: cannot open it: No such file or directory") ;;
      current)
        start_program "$(sprite_folder)" PARTICLES_ECHO_MESSAGES=1 PARTICLES_FAIL_STEP=current
        message="MakeCurrent failed."
        reasons=("$name: the test build fails the \"current\" step (PARTICLES_FAIL_STEP)") ;;
      *) fail "unknown box '$2'" ;;
    esac
    wait_until 60 box_open "$title" || fail "no message box appeared"
    hidden=$(xdotool search --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$hidden" ] || fail "the hidden main window was not found"
    xdotool windowclose "$hidden"
    case $3 in
      return) dismiss_box "$title" "$message" ;;
      TERM | INT) kill -s "$3" "$pid" ;;
      *) fail "unknown ending '$3'" ;;
    esac
    expect_exit 0
    [ "$(messages_shown)" -eq 1 ] || fail "expected the one box, got: $(grep '^message box' "$work/stderr")"
    if [ "$3" = return ]; then
      expect_lines "${reasons[@]}" "$destroyed"
    else
      expect_lines "${reasons[@]}"
    fi ;;
  box_window)
    start_program "$work/empty" PARTICLES_ECHO_MESSAGES=1
    wait_until 60 box_open "$title" || fail "no message box appeared"
    xdotool windowclose "$box"
    wait_for_main_window
    written() { [ "$(own_lines | tail -n 1)" = "$title: GL initialization failed." ]; }
    wait_until 60 written || fail "the message was not written instead of the box: $(own_lines)"
    expect_lines "$name: particle.bmp: cannot open it: No such file or directory" \
      "$name: the message box was destroyed by another X client" "$title: GL initialization failed."
    quit_with_escape ;;
  *) fail "unknown case '$1'" ;;
esac
echo "start-up loss test ($*) passed"
