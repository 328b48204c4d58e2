#!/usr/bin/env bash
# One start-up failure, made to happen for real where the system allows it (on Linux an OpenGL
# library that cannot be loaded; a sprite that is no file) and through the test build's switch
# otherwise:
# the program shows its messages in order (the test dismisses each box), writes the failed step's
# reason in one line on standard error (the same line on every build for a step the switch
# failed), keeps its window, and quits on Escape with status 0. Without a context, making none
# current is no failure: a step that leaves no context gives its own message and no
# "MakeCurrent failed." after it, and a step that cannot run for an earlier one's failure no line.
# Usage: startup_failure_test.sh choose|set|create|current|sprite
source "$(dirname "$0")/lib.sh"

title=$(program_title)
folder=$(sprite_folder)
switched="the test build fails the \"$1\" step \(PARTICLES_FAIL_STEP\)"
case $1 in
  choose)
    if [ "$desktop" = wine ]; then
      environment=(PARTICLES_FAIL_STEP=choose)
      reason=$switched
    else
      environment=(SDL_OPENGL_LIBRARY=/nonexistent/libGL.so.1)
      reason='OpenGL: Failed loading /nonexistent/libGL\.so\.1: .*'
    fi
    boxes=("Error|ChoosePixelFormat failed" "$title|CreateContext failed.") ;;
  set)
    environment=(PARTICLES_FAIL_STEP=set)
    reason=$switched
    boxes=("Error|SetPixelFormat failed" "$title|CreateContext failed.") ;;
  create)
    environment=(PARTICLES_FAIL_STEP=create)
    reason=$switched
    boxes=("$title|CreateContext failed.") ;;
  current)
    environment=(PARTICLES_FAIL_STEP=current)
    reason=$switched
    boxes=("$title|MakeCurrent failed.") ;;
  sprite)
    rm "$folder/particle.bmp"
    mkdir "$folder/particle.bmp"
    environment=()
    reason='particle\.bmp: .+'
    boxes=("$title|GL initialization failed.") ;;
  *) fail "unknown failure '$1'" ;;
esac

start_program "$folder" PARTICLES_ECHO_MESSAGES=1 "${environment[@]}"
for box in "${boxes[@]}"; do
  dismiss_box "${box%%|*}" "${box#*|}"
done
wait_for_main_window
[ "$(grep -c '^message box' "$work/stderr")" -eq "${#boxes[@]}" ] ||
  fail "expected ${#boxes[@]} messages, got: $(cat "$work/stderr")"
quit_with_escape

# The program's own lines: neither the OpenGL probe's, nor the copies of its messages, nor Wine's
# about its own processes (a crash of one of the prefix's services was seen once in 50 runs; the
# program went on, and its end is checked above).
lines=$(tr -d '\r' <"$work/stderr" | grep -v -E '^(viewport|strips drawn|message box|wine: )' || true)
grep -q -x -E "$title: $reason" <<<"$lines" && [ "$(wc -l <<<"$lines")" -eq 1 ] ||
  fail "expected one line '$reason' on standard error, got: $lines"
echo "start-up failure '$1' test passed: $lines"
