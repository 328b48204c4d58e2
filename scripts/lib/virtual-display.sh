# Running commands on a virtual X display: Xvfb, where Mesa's software OpenGL gives SDL2 a real
# double-buffered context. Sourced by the scripts and the end-to-end tests, not run.
#   on_virtual_display COMMAND...        runs COMMAND on a display of its own
#   rerun_on_virtual_display SCRIPT ARGS... re-runs the calling script on a display of its own: the
#                                        first call does not return; inside, the second returns.

# -noreset: otherwise the server resets whenever its last client leaves, and a program started at
# that moment can hang inside SDL with no window.
virtual_display=(xvfb-run -a -s "-noreset -screen 0 1024x768x24")

on_virtual_display() { "${virtual_display[@]}" "$@"; }

rerun_on_virtual_display() {
  if [ -n "${PARTICLES_ON_VIRTUAL_DISPLAY:-}" ]; then
    unset PARTICLES_ON_VIRTUAL_DISPLAY  # the script's own children get displays of their own
    return 0
  fi
  export PARTICLES_ON_VIRTUAL_DISPLAY=1
  exec "${virtual_display[@]}" bash "$@"
}
