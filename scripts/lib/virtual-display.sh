# Running commands on a virtual X display: Xvfb, where Mesa's software OpenGL gives SDL2 a real
# double-buffered context. Sourced by the scripts and the end-to-end tests, not run.
#   on_virtual_display COMMAND...        runs COMMAND on a display of its own
#   rerun_on_virtual_display SCRIPT ARGS... re-runs the calling script on a display of its own: the
#                                        first call does not return; inside, the second returns.
#                                        With PARTICLES_TRACE set, the re-run is traced (bash -x).

# Xvfb picks the display's number itself (-displayfd), as the first it can bind: a number chosen
# from the lock files in /tmp, as xvfb-run -a does, can be one that a server outside this /tmp (a
# chroot's, a clean root's) already holds through X's abstract socket, or one that a parallel test
# takes between the choice and the start. -noreset: otherwise the server resets whenever its last
# client leaves, and a program started at that moment can hang inside SDL with no window.
# PARTICLES_SCREEN_SIZE sets the screen's size in pixels (default 1024x768).
on_virtual_display() {
  local number_file server status=0
  number_file=$(mktemp)
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${PARTICLES_SCREEN_SIZE:-1024x768}x24" \
    3>"$number_file" 2>/dev/null &
  server=$!
  until [ -s "$number_file" ]; do
    if ! kill -0 "$server" 2>/dev/null; then
      echo "Xvfb did not start a virtual display" >&2
      rm -f "$number_file"
      return 1
    fi
    sleep 0.05
  done
  DISPLAY=":$(head -n 1 "$number_file")" "$@" || status=$?
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null || true
  rm -f "$number_file"
  return "$status"
}

rerun_on_virtual_display() {
  if [ -n "${PARTICLES_ON_VIRTUAL_DISPLAY:-}" ]; then
    unset PARTICLES_ON_VIRTUAL_DISPLAY  # the script's own children get displays of their own
    return 0
  fi
  export PARTICLES_ON_VIRTUAL_DISPLAY=1
  local status=0
  on_virtual_display bash ${PARTICLES_TRACE:+-x} "$@" || status=$?
  exit "$status"
}
