#!/usr/bin/env bash
# With no display at all the program says so in one line on standard error and exits with 1.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
status=0
(cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$PROGRAM" >"$folder/out" 2>"$folder/err") || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, expected 1"; exit 1; }
[ "$(wc -l <"$folder/err")" -eq 1 ] || { echo "FAIL: expected one line, got:"; cat "$folder/err"; exit 1; }
grep -qi "display" "$folder/err" || { echo "FAIL: the line does not mention the display"; exit 1; }
echo "no display test passed: $(cat "$folder/err")"
