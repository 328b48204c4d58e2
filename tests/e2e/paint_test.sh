#!/usr/bin/env bash
# A paint while another window has the focus makes exactly one pass and presents it: each expose
# of the window (unmapped and mapped again) advances the cloud by one step, 1000 particles drawn,
# and the exposed window shows the cloud.
source "$(dirname "$0")/lib.sh"

start_with_focus_elsewhere
wait_until 10 frames_settled || fail "frames went on while another window had the focus"

for expose in 1 2 3; do
  before=$(presented_count)
  xdotool windowunmap --sync "$window"
  xdotool windowmap --sync "$window"
  painted() { [ "$(presented_count)" != "$before" ]; }
  wait_until 5 painted || fail "expose $expose: nothing was presented"
  frames_settled || fail "expose $expose: frames went on after the paint"
  drawn=$(($(presented_count) - before))
  [ "$drawn" -eq 1000 ] || fail "expose $expose: $drawn particles drawn, expected one pass of 1000"
done
# Nothing is presented any more, so the picture cannot change: the screenshot is retried only in
# case taking it fails.
shows_cloud() {
  shoot "$work/painted.png" && awk -v b="$(brightness "$work/painted.png")" 'BEGIN { exit !(b > 0.002) }'
}
wait_until 5 shows_cloud || fail "the exposed window does not show the cloud: brightness $(brightness "$work/painted.png")"

kill "$other_pid"
quit_with_escape
echo "paint test passed"
