#!/usr/bin/env bash
# The program started without its standard streams, or with a standard error whose reader has
# gone, writes a problem line at start (a desktop scale that is no density) and runs all the same:
# its window animates and Escape ends it with status 0. (Without standard error, the X connection
# took descriptor 2 and the line went into the X protocol, after which the program hung; a gone
# reader killed it with SIGPIPE.)
# Usage: standard_streams_test.sh closed|gone_reader
source "$(dirname "$0")/lib.sh"

printf 'Xft.dpi:\tlarge\n' | xrdb -nocpp -merge || fail "xrdb cannot set the resource database"
folder=$(sprite_folder)
case $1 in
  closed)
    (cd "$folder" && exec env LD_PRELOAD="$GL_PROBE" PARTICLES_PRESENTED_FILE="$work/presented" \
      "$PROGRAM" <&- >&- 2>&-) &
    watch_program $! ;;
  gone_reader)
    exec {gone}> >(exit 0)
    reader=$!
    wait_until 20 eval '! kill -0 "$reader" 2>/dev/null' || fail "the reader did not end"
    (cd "$folder" && exec env LD_PRELOAD="$GL_PROBE" PARTICLES_PRESENTED_FILE="$work/presented" \
      "$PROGRAM" >/dev/null 2>&"$gone") &
    watch_program $!
    exec {gone}>&- ;;
  *) fail "unknown case '$1'" ;;
esac
wait_for_main_window
focus "$window"
animating() { [ "$(presented_count)" -gt 0 ]; }
wait_until 40 animating || fail "the program did not animate"
quit_with_escape
echo "standard streams test ($1) passed"
