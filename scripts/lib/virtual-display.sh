# Running commands on a virtual X display: Xvfb, where Mesa's software OpenGL gives SDL2 a real
# double-buffered context. Sourced by the scripts and the end-to-end tests, not run.
#   on_virtual_display COMMAND...        runs COMMAND on a display of its own
#   rerun_on_virtual_display SCRIPT ARGS... re-runs the calling script on a display of its own: the
#                                        first call does not return; inside, the second returns.
#                                        With PARTICLES_TRACE set, the re-run is traced (bash -x).

# -noreset: otherwise the server resets whenever its last client leaves, and a program started at
# that moment can hang inside SDL with no window.
# PARTICLES_SCREEN_SIZE sets the screen's size in pixels (default 1024x768).
virtual_display=(xvfb-run -a -s "-noreset -screen 0 ${PARTICLES_SCREEN_SIZE:-1024x768}x24")

on_virtual_display() { "${virtual_display[@]}" "$@"; }

rerun_on_virtual_display() {
  if [ -n "${PARTICLES_ON_VIRTUAL_DISPLAY:-}" ]; then
    unset PARTICLES_ON_VIRTUAL_DISPLAY  # the script's own children get displays of their own
    return 0
  fi
  export PARTICLES_ON_VIRTUAL_DISPLAY=1
  exec "${virtual_display[@]}" bash ${PARTICLES_TRACE:+-x} "$@"
}
