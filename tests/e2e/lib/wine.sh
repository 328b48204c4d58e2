# The Wine desktop: PROGRAM is the Windows build, run by Wine on the bare X display, in a Wine
# prefix of the test's own, a copy of WINE_PREFIX_TEMPLATE (see scripts/lib/wine-prefix.sh) that
# the test's end takes away with everything still running in it. Sourced by lib.sh over
# lib/bare_x.sh, not run. Wine's own chatter is off.
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/wine-prefix.sh"

# Whatever prefix the test was started in is not this test's to use, nor to end.
unset WINEPREFIX
start_desktop() {
  [ -d "${WINE_PREFIX_TEMPLATE:-}" ] || fail "no Wine prefix template in WINE_PREFIX_TEMPLATE"
  local copy
  copy=$(copy_wine_prefix "$WINE_PREFIX_TEMPLATE") || fail "cannot copy the Wine prefix $WINE_PREFIX_TEMPLATE"
  at_exit end_wine_prefix "$copy"
  export WINEPREFIX=$copy WINEDEBUG=-all
}

# There is no OpenGL probe: pid is Wine's process of the program. The test build counts the
# passes it presents in "$work/passes" (Z: is Wine's drive for the Unix root).
start_program() {
  local folder=$1
  shift
  (cd "$folder" && exec env PARTICLES_PRESENTED_PASSES_FILE="Z:$work/passes" "$@" \
    wine "$PROGRAM" "${program_arguments[@]}" >"$work/stdout" 2>"$work/stderr") &
  watch_program $!
}
presented_passes() {
  local passes
  passes=$(cat "$work/passes" 2>/dev/null)
  echo $((${passes:-0}))
}

# A program started by another Windows program is found by its name among the processes of this
# test's own prefix; sets pid.
found_program_in_prefix() {
  local candidate
  pid=""
  for candidate in $(pgrep -x "$(basename "$PROGRAM")"); do
    if tr '\0' '\n' 2>/dev/null <"/proc/$candidate/environ" | grep -qx "WINEPREFIX=$WINEPREFIX"; then
      watch_program "$candidate"
      return 0
    fi
  done
  return 1
}

# Wine reports X errors itself, and gdb cannot follow a Windows program's threads.
describe_program_state() { :; }
