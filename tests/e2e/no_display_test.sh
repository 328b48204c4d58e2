#!/usr/bin/env bash
# With no display to open, the program says so in one line on standard error and exits with 1
# within a few seconds, whichever way SDL would otherwise go: with nothing set at all (SDL would
# fall back to a driver that shows nothing), and with X11 asked for and not there.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$SPRITE" "$folder/particle.bmp"

check() {
  local label=$1
  shift
  local status=0
  (cd "$folder" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" timeout 10 "$PROGRAM" \
    >"$folder/out" 2>"$folder/err") || status=$?
  [ "$status" -eq 1 ] || { echo "FAIL ($label): exit status $status, expected 1"; exit 1; }
  [ "$(wc -l <"$folder/err")" -eq 1 ] || { echo "FAIL ($label): expected one line, got:"; cat "$folder/err"; exit 1; }
  grep -qi "display" "$folder/err" || { echo "FAIL ($label): the line does not mention the display"; exit 1; }
  echo "$label: $(cat "$folder/err")"
}

check "nothing set"
check "X11 asked for, none there" SDL_VIDEODRIVER=x11 DISPLAY=:99999
echo "no display test passed"
