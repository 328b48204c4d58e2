# What every end-to-end test shares: the real program in a real window on an Xvfb display of its
# own, driven by xdotool key events and watched through ImageMagick screenshots.
# The caller sets PROGRAM (the program to run) and SPRITE (the sprite file) before sourcing, and
# may set DESKTOP: "openbox", "weston", "wine" or nothing (bare X, no window manager). Each
# desktop's part is in lib/DESKTOP.sh, over lib/bare_x.sh; the waits, every budget scaled by
# PARTICLES_TEST_TIME_SCALE, are in lib/waits.sh; what a screenshot shows in lib/pictures.sh.

set -euo pipefail
library="$(dirname "${BASH_SOURCE[0]}")/lib"

# The calling script runs on a virtual display of its own.
source "$library/../../../scripts/lib/virtual-display.sh"
rerun_on_virtual_display "$0" "$@"
source "$library/waits.sh"
source "$library/pictures.sh"

work=$(mktemp -d)
window=""
desktop=${DESKTOP:-}

# at_exit COMMAND [ARGUMENT...]: COMMAND undoes what the test set up; at the test's end, passed or
# failed, the program is killed, then these run, the latest first.
undo_steps=()
at_exit() {
  local step
  printf -v step '%q ' "$@"
  undo_steps+=("$step")
}
cleanup() {
  process_ended || kill -9 "$pid" 2>/dev/null || true
  local step
  for ((step = ${#undo_steps[@]} - 1; step >= 0; step--)); do
    eval "${undo_steps[step]}" || true
  done
  local started
  started=$(jobs -p)
  [ -z "$started" ] || kill $started 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The desktop's logs, shown on a failure.
failure_logs=()
fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/stderr" ]; then
    echo "the program's standard error, last lines:" >&2
    grep -v '^viewport' "$work/stderr" | tail -n 10 >&2
  fi
  describe_program_state
  local log
  for log in "${failure_logs[@]}"; do
    if [ -s "$log" ]; then
      echo "$(basename "$log"), last lines:" >&2
      tail -n 10 "$log" >&2
    fi
  done
  exit 1
}

source "$library/bare_x.sh"
case $desktop in
  "") ;;
  openbox | weston | wine)
    source "$library/$desktop.sh"
    start_desktop ;;
  *) fail "unknown desktop '$desktop'" ;;
esac

# A folder holding the sprite, as the program expects its current directory to.
sprite_folder() {
  local folder="$work/run"
  mkdir -p "$folder"
  cp "$SPRITE" "$folder/particle.bmp"
  echo "$folder"
}

# The caption of the program's boxes: its file's name, without ".exe" on Windows.
program_title() { basename "$PROGRAM" .exe; }

# dismiss_box TITLE TEXT: waits for the next message box, titled TITLE, checks that it carries
# TEXT (the test build copies each message to standard error as it shows it), and presses Return
# on it until it closes: until the program has gone on to its next message, or no box is left.
boxes_dismissed=0
messages_shown() { grep -c '^message box' "$work/stderr" || true; }
# box_open TITLE: a window titled TITLE is shown; sets box.
box_open() {
  box=$(window_titled "$1") && [ -n "$box" ] &&
    xwininfo -id "$box" 2>/dev/null | grep -q "Map State: IsViewable"
}
dismiss_box() {
  local title=$1 text=$2 box=""
  box_shown() { box_open "$title" && [ "$(messages_shown)" -gt "$boxes_dismissed" ]; }
  wait_until 60 box_shown || fail "no message box titled '$title' appeared"
  local shown
  shown=$(grep '^message box' "$work/stderr" | tr -d '\r' | sed -n "$((boxes_dismissed + 1))p")
  [ "$shown" = "message box \"$title\": $text" ] || fail "expected box '$title' saying '$text', got: $shown"
  box_closed() { [ "$(messages_shown)" -gt $((boxes_dismissed + 1)) ] || [ -z "$(window_titled "$title")" ]; }
  press_return_until 40 "$box" box_closed || fail "the box titled '$title' did not close"
  boxes_dismissed=$((boxes_dismissed + 1))
}

# press_return_until SECONDS BOX CHECK...: presses Return on the window BOX until CHECK succeeds,
# for up to SECONDS. A box that has only just appeared may miss a key, so Return is pressed again
# while CHECK fails.
press_return_until() {
  local seconds=$1
  return_target=$2
  shift 2
  wait_until "$seconds" return_then "$@"
}
return_then() {
  focus "$return_target" 2>/dev/null && xdotool key Return
  wait_until 0.5 "$@"
}

# start_with_focus_elsewhere: starts the program beside its sprite, gives its window the focus,
# then gives the focus to another window.
start_with_focus_elsewhere() {
  start_program "$(sprite_folder)"
  wait_for_main_window
  focus "$window"
  open_other_window -geometry +800+600
  focus "$other"
}

# start_in_state animating|asleep|message_box: starts the program beside its sprite and waits
# until it animates (its window has the focus, and a frame was presented) or sleeps in its wait
# for the next event (another window has the focus, and frames have stopped); or starts it
# without its sprite and waits for the message box of its start-up (sets title and box).
start_in_state() {
  case $1 in
    animating)
      start_program "$(sprite_folder)"
      wait_for_main_window
      focus "$window"
      animating() { [ "$(presented_count)" -gt 0 ]; }
      wait_until 40 animating || fail "the program did not animate" ;;
    asleep)
      start_with_focus_elsewhere
      wait_until 40 frames_settled || fail "frames went on without the focus" ;;
    message_box)
      mkdir -p "$work/empty"
      start_program "$work/empty" PARTICLES_ECHO_MESSAGES=1
      title=$(program_title)
      wait_until 60 box_open "$title" || fail "no message box appeared" ;;
    *) fail "unknown state '$1'" ;;
  esac
}

# turn_gravity_off: keypad 8, 80 times, turns the pull from -0.8 to 0 (the window has the focus).
# Without gravity, which stretches the spray downwards as the passes go by, particles leave the
# centre alike in every direction, and once those born before have faded the cloud keeps one
# shape, however fast the passes come: what a test of the cloud's shape needs.
turn_gravity_off() { xdotool key --delay 2 --repeat 80 KP_Up; }

# cpu_share SECONDS: the CPU seconds a wall second the program uses over the next SECONDS.
cpu_share() {
  local before after started
  before=$(cpu_seconds)
  started=$(now_ms)
  observe "$1"
  after=$(cpu_seconds)
  awk -v a="$before" -v b="$after" -v ms="$(($(now_ms) - started))" 'BEGIN { print (b - a) / (ms / 1000) }'
}
cpu_seconds() {
  awk -v ticks="$(getconf CLK_TCK)" '{ print ($14 + $15) / ticks }' "/proc/$pid/stat"
}

# quit_with_escape [SECONDS]: Escape ends the program with status 0 within SECONDS (default 60).
# Where the desktop can lose a key pressed while it moves its keyboard focus (keys_may_be_lost),
# the window is focused and Escape pressed again, a second apart, until the program ends.
quit_with_escape() {
  focus "$window"
  xdotool key Escape
  if [ "$keys_may_be_lost" = 1 ]; then
    escape_again() {
      process_ended || { focus "$window" && xdotool key Escape && wait_until 1 process_ended; }
    }
    wait_until "${1:-60}" escape_again || true
  fi
  expect_exit 0 "${1:-}"
}
