#!/usr/bin/env bash
# A termination signal at any moment of start-up ends the program: once its handler is installed,
# as closing the window does (status 0), however early (it was dropped while SDL started, and a
# second one was needed); before that, by the signal itself, as for any program. One start for
# each moment, from 0 to 300 ms, the window shown or not yet.
# Usage: early_signal_test.sh TERM|INT|HUP
source "$(dirname "$0")/lib.sh"

signal=$1
by_signal=$((128 + $(kill -l "$signal")))
for delay_ms in 0 1 2 3 4 5 6 7 8 10 12 15 20 30 50 80 120 200 300; do
  start_program "$(sprite_folder)"
  # Not a wait: the moment of start-up at which the signal comes.
  sleep "$(awk -v ms="$delay_ms" 'BEGIN { print ms / 1000 }')"
  kill -s "$signal" "$pid"
  wait_until 20 process_ended || fail "SIG$signal $delay_ms ms into start-up did not end the program"
  status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || [ "$status" -eq "$by_signal" ] ||
    fail "SIG$signal $delay_ms ms into start-up: exit status $status, expected 0 (or $by_signal, before the handler)"
  echo "$delay_ms ms: status $status"
done
echo "early SIG$signal test passed"
