#!/usr/bin/env bash
# --help prints the usage with the keys and exits 0, --version prints the version, and anything
# else prints the usage on standard error and exits 2. None of them opens a window: there is no
# display here, so a program that started anyway would end with 1.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# run ARGUMENTS...: sets status, out and err.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$PROGRAM" "$@" \
    >"$folder/out" 2>"$folder/err" || status=$?
  out=$(cat "$folder/out")
  err=$(cat "$folder/err")
}
fail() { echo "FAIL: $*"; exit 1; }

run --help
[ "$status" -eq 0 ] || fail "--help: exit status $status"
grep -q "^Usage: particles" <<<"$out" || fail "--help: no usage: $out"
for key in Escape "Page Up" "keypad 5" F1; do
  grep -q "$key" <<<"$out" || fail "--help: the key table lacks $key"
done
[ -z "$err" ] || fail "--help wrote to standard error: $err"

run --version
[ "$status" -eq 0 ] || fail "--version: exit status $status"
grep -Eq "^particles [0-9]+\.[0-9]+" <<<"$out" || fail "--version printed: $out"

for arguments in "--bogus" "-h" "file.bmp" "--help --version"; do
  # shellcheck disable=SC2086
  run $arguments
  [ "$status" -eq 2 ] || fail "'$arguments': exit status $status, expected 2"
  grep -q "^Usage: particles" <<<"$err" || fail "'$arguments': no usage on standard error: $err"
  [ -z "$out" ] || fail "'$arguments' wrote to standard output: $out"
done
echo "command line test passed"
