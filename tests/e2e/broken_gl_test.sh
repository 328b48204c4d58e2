#!/usr/bin/env bash
# An OpenGL that cannot serve the program, one kind per run: the program writes the reason in one
# line on standard error, shows the message of the set-up step that failed (the test dismisses
# each box), and goes on with its window, which Escape closes with status 0. No X error of the
# set-up ends it. The OpenGL library's own report of why its driver did not load ("libGL
# error: ...") may come before the program's line.
# Usage: broken_gl_test.sh KIND, a kind from the table below (those ending in _windows: the Windows
# build under Wine, whose OpenGL is Wine's over the display's GLX).
source "$(dirname "$0")/lib.sh"

# kind              what is broken                        messages  the program's line, after its name
table='
no_driver           LIBGL_DRIVERS_PATH=/nonexistent       choose    X error BadValue \(.*\) in request X_GLX[A-Za-z]+ while setting up OpenGL
wrong_driver        GALLIUM_DRIVER=nonexistent            choose    X error BadValue \(.*\) in request X_GLX[A-Za-z]+ while setting up OpenGL
indirect_refused    LIBGL_ALWAYS_INDIRECT=1               choose    X error BadValue \(.*\) in request X_GLX[A-Za-z]+ while setting up OpenGL
no_library          SDL_OPENGL_LIBRARY=/nonexistent/libGL.so.1 choose OpenGL: Failed loading /nonexistent/libGL\.so\.1: .*
not_opengl          SDL_OPENGL_LIBRARY=libz.so.1          choose    OpenGL: Could not retrieve OpenGL functions
no_glx              a_display_without_GLX                 choose    OpenGL: GLX is not supported
too_old             MESA_GL_VERSION_OVERRIDE=1.0          current   OpenGL 1\.0 is older than the 1\.1 the program draws with
no_glx_windows      a_display_without_GLX                 choose    ChoosePixelFormat refused
'
read -r _ broken messages reason < <(awk -v kind="$1" '$1 == kind' <<<"$table") ||
  fail "unknown kind '$1'"

title=$(program_title)
case $messages in
  # With no pixel format there is no surface for a context, and none is made current.
  choose) boxes=("Error|ChoosePixelFormat failed" "$title|CreateContext failed.") ;;
  current) boxes=("$title|MakeCurrent failed.") ;;
esac

environment=()
if [ "$broken" = a_display_without_GLX ]; then
  use_display_of_own -extension GLX
else
  environment=("$broken")
fi

start_program "$(sprite_folder)" PARTICLES_ECHO_MESSAGES=1 "${environment[@]}"
for box in "${boxes[@]}"; do
  dismiss_box "${box%%|*}" "${box#*|}"
done
wait_for_main_window
[ "$(messages_shown)" -eq "${#boxes[@]}" ] || fail "expected ${#boxes[@]} messages, got: $(cat "$work/stderr")"
quit_with_escape

# The program's own lines: neither the OpenGL probe's, nor the copies of its messages, nor the
# library's, nor Wine's about its own processes.
lines=$(tr -d '\r' <"$work/stderr" | grep -v -E '^(viewport|strips drawn|message box|libGL error|wine: )' || true)
grep -q -x -E "$title: $reason" <<<"$lines" && [ "$(wc -l <<<"$lines")" -eq 1 ] ||
  fail "expected one line '$reason' on standard error, got: $lines"
echo "broken OpenGL '$1' test passed: $lines"
