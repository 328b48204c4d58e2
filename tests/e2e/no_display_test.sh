#!/usr/bin/env bash
# With no display to open, the program says so in one line on standard error, with what it can
# tell of the reason, and exits with 1 within a few seconds, whichever way SDL would otherwise
# go: with nothing set at all (SDL would fall back to a driver that shows nothing), with X11
# asked for and not there, with Wayland asked for and not there (the display named), with a
# driver asked for that shows nothing (SDL's dummy, which would run unseen for ever), with an X display named that is not there and no runtime folder (SDL
# would also try Wayland, whose library writes a line of its own), and with too few files left
# to open for a connection (ulimit -n).
set -euo pipefail
source "$(dirname "$0")/lib/waits.sh"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$SPRITE" "$folder/particle.bmp"

# at_most_files COUNT: the shell (and what it runs) keeps only its standard streams open, of
# whatever it inherited from the test runner, and may have COUNT files open at once.
at_most_files() {
  local fd
  for fd in /proc/$BASHPID/fd/*; do
    fd=${fd##*/}
    [ "$fd" -le 2 ] || eval "exec $fd>&-" 2>/dev/null || true
  done
  ulimit -n "$1"
}

# check LABEL EXPECTED [ENV-OPTION|NAME=VALUE ...]: the one line holds EXPECTED; with open_files
# set, at most that many files may be open.
check() {
  local label=$1 expected=$2
  shift 2
  # Reckoned before the files are limited: working it out takes a pipe.
  local status=0 limit
  limit=$(scaled 10)
  (cd "$folder" && { [ -z "${open_files:-}" ] || at_most_files "$open_files"; } &&
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" timeout "$limit" "$PROGRAM") \
    >"$folder/out" 2>"$folder/err" || status=$?
  [ "$status" -eq 1 ] || { echo "FAIL ($label): exit status $status, expected 1"; exit 1; }
  [ "$(wc -l <"$folder/err")" -eq 1 ] || { echo "FAIL ($label): expected one line, got:"; cat "$folder/err"; exit 1; }
  grep -qiF "$expected" "$folder/err" || { echo "FAIL ($label): the line does not say '$expected': $(cat "$folder/err")"; exit 1; }
  echo "$label: $(cat "$folder/err")"
}

check "nothing set" "display"
check "X11 asked for, none there" "display" SDL_VIDEODRIVER=x11 DISPLAY=:99999
check "Wayland asked for, none there" "the Wayland display wayland-0 could not be opened" \
  SDL_VIDEODRIVER=wayland XDG_RUNTIME_DIR="$folder"
check "Wayland asked for, a display named that is not there" \
  "the Wayland display particles-none could not be opened" SDL_VIDEODRIVER=wayland \
  XDG_RUNTIME_DIR="$folder" WAYLAND_DISPLAY=particles-none
check "a driver that shows nothing asked for" "SDL_VIDEODRIVER names dummy, which shows no window" \
  SDL_VIDEODRIVER=dummy DISPLAY=:99999
check "an X display that is not there, no runtime folder" "the X display :99999 could not be opened" \
  -u XDG_RUNTIME_DIR DISPLAY=:99999
if [ -n "${ASAN_OPTIONS:-}" ]; then
  # The sanitizers' check of a C++ object's type reads its memory through a pipe of their own:
  # with four files at most there is none to make, and they report the object as of no type.
  echo "four files at most: not checked in the sanitizer build, whose runtime needs files of its own"
else
  open_files=4 check "four files at most" "ulimit -n" DISPLAY=:99999
fi
echo "no display test passed"
