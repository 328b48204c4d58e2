#!/usr/bin/env bash
# SIGTERM and SIGINT end the program promptly with status 0, as closing its window would: while
# it animates, while it sleeps in its wait for the next event (without the focus), and while a
# start-up message box holds it (the box goes with it).
# Usage: signal_test.sh running|asleep|message_box TERM|INT
source "$(dirname "$0")/lib.sh"

state=$1
signal=$2
case $state in
  running) start_in_state animating ;;
  *) start_in_state "$state" ;;
esac

sent=$(now_ms)
kill -s "$signal" "$pid"
expect_exit 0 10
elapsed_ms=$(($(now_ms) - sent))
if [ "$state" = message_box ]; then
  box_gone() { [ -z "$(window_titled "$title")" ]; }
  wait_until 60 box_gone || fail "the message box outlived the program"
fi
echo "SIG$signal while $state test passed (${elapsed_ms} ms)"
