#!/usr/bin/env bash
# A paint while another window has the focus makes exactly one pass and presents it: each expose
# of the window (unmapped and mapped again) advances the cloud by one step, 1000 particles drawn,
# and the exposed window shows the cloud it showed before, a few steps on: glowing in its middle,
# nearly as bright or brighter. (How bright the cloud is depends on how many passes ran before the other window
# took the focus: the picture is compared with its own earlier self, never with a fixed figure.)
source "$(dirname "$0")/lib.sh"

start_with_focus_elsewhere
wait_until 40 frames_settled || fail "frames went on while another window had the focus"
wait_until 40 picture_still || fail "the picture changed while no frames were presented"
cp "$work/still.png" "$work/before.png"

for expose in 1 2 3; do
  before=$(presented_count)
  xdotool windowunmap --sync "$window"
  xdotool windowmap --sync "$window"
  painted() { [ "$(presented_count)" != "$before" ]; }
  wait_until 60 painted || fail "expose $expose: nothing was presented"
  frames_settled || fail "expose $expose: frames went on after the paint"
  drawn=$(($(presented_count) - before))
  [ "$drawn" -eq 1000 ] || fail "expose $expose: $drawn particles drawn, expected one pass of 1000"
done
# Three steps fade only a small part of the cloud; spreading out of the overlaps, it may brighten.
shows_earlier_cloud() {
  shoot "$work/painted.png" && shows_cloud "$work/painted.png" &&
    awk -v now="$(brightness "$work/painted.png")" -v then="$(brightness "$work/before.png")" \
      'BEGIN { exit !(now > then * 0.8) }'
}
# Nothing is presented any more, so the picture cannot change: the screenshot is retried only in
# case taking it fails.
wait_until 60 shows_earlier_cloud ||
  fail "the exposed window does not show the cloud it showed before: brightness $(brightness "$work/painted.png"), before $(brightness "$work/before.png")"

kill "$other_pid"
quit_with_escape
echo "paint test passed"
