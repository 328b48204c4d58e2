#!/usr/bin/env bash
# Windows: the GUI program's answers reach the console it was started from. Started by a console
# program that gives it no console and no standard handles of its own (DETACHED_PROCESS, as a
# console shell starts a GUI program), --help and --version print there and end with 0, and an
# ignored argument's line appears there before the window opens. Started with no console
# anywhere (as from Explorer), --help still ends with 0 and no console appears.
# The console is Wine's, on a terminal in tmux.
source "$(dirname "$0")/lib.sh"

session="particles-console-$$"
tmux_() { tmux -L "$session" -f /dev/null "$@"; }
stop_tmux() { tmux_ kill-server 2>/dev/null || true; }
at_exit stop_tmux

# in_console [--without-console] ARGUMENTS...: runs the program with ARGUMENTS through the
# detached start in a fresh console of its own, in the sprite's folder; the status line
# "ended N" follows its output. Wine's own errors reach the console too, so that a start that
# failed in Wine says why: "ended 66" was once all a failure said (66 is the low byte of
# 0xC0000142, the status of a process one of whose libraries failed to start).
in_console() {
  stop_tmux
  local folder command
  folder=$(sprite_folder)
  printf -v command '%q ' wine "$DETACHED_START" "$@"
  tmux_ new-session -d -x 200 -y 50 -c "$folder" \
    "env DISPLAY=$DISPLAY WINEPREFIX=$WINEPREFIX WINEDEBUG=-all,err+all $command; echo ended \$?; sleep 600"
}
screen() { tmux_ capture-pane -p -J; }
ended() { screen | grep -q "^ended [0-9]"; }
ended_with() { screen | grep -q "^ended $1\$"; }

in_console "$PROGRAM" --help
wait_until 60 ended || fail "--help did not end: $(screen)"
ended_with 0 || fail "--help: $(screen)"
screen | grep -q "^Usage: particles" || fail "--help printed no usage in the console: $(screen)"
screen | grep -q "keypad 5" || fail "--help printed no key table in the console: $(screen)"

in_console "$PROGRAM" --version
wait_until 60 ended || fail "--version did not end: $(screen)"
ended_with 0 || fail "--version: $(screen)"
screen | grep -Eq "^particles [0-9]+\.[0-9]+" || fail "--version printed no version: $(screen)"

in_console --without-console "$PROGRAM" --help
wait_until 60 ended || fail "--help without a console did not end: $(screen)"
ended_with 0 || fail "--help without a console: $(screen)"
! screen | grep -q "Usage" || fail "--help without a console printed somewhere: $(screen)"

in_console "$PROGRAM" dropped-file.bmp
ignored() { screen | grep -q "^particles: arguments ignored"; }
wait_until 60 ignored || fail "the ignored argument's line did not reach the console: $(screen)"
wait_until 90 found_program_in_prefix || fail "the program did not start: $(screen)"
wait_for_main_window
quit_with_console() {
  focus "$window"
  xdotool key Escape
  wait_until 60 ended || fail "the program did not end: $(screen)"
  ended_with 0 || fail "the program ended with $(screen | grep '^ended')"
}
quit_with_console
pid=""
echo "console test passed"
