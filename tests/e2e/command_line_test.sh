#!/usr/bin/env bash
# --help prints the usage with every row of the key table (app/keys.txt: its keys and what they
# do, on one line) and exits 0, also among other arguments; --version prints the version; either
# exits 1 with a line on standard error when its output cannot be written. Any other argument is
# ignored: the program says so in one line and starts as it would without it. There is no display
# here, so a program that starts ends with 1 and says that it has no display, as it does with no
# arguments at all.
set -euo pipefail
source "$(dirname "$0")/lib/waits.sh"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# run ARGUMENTS...: sets status, out and err.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout "$(scaled 10)" "$PROGRAM" "$@" \
    >"$folder/out" 2>"$folder/err" || status=$?
  out=$(cat "$folder/out")
  err=$(cat "$folder/err")
}
fail() { echo "FAIL: $*"; exit 1; }
# The key table's rows, each as its keys' names, a tab, and what they do.
key_rows=$(awk -F ' [|] ' '!/^#/ && NF { print $1 "\t" $2 }' "$(dirname "$0")/../../app/keys.txt")
[ -n "$key_rows" ] || fail "no rows read from app/keys.txt"

for arguments in "--help" "--version --help" "file.bmp --help"; do
  # shellcheck disable=SC2086
  run $arguments
  [ "$status" -eq 0 ] || fail "'$arguments': exit status $status"
  grep -q "^Usage: particles" <<<"$out" || fail "'$arguments': no usage: $out"
  while IFS=$'\t' read -r keys action; do
    grep -F -- "$keys" <<<"$out" | grep -qF -- "$action" ||
      fail "'$arguments': no line says \"$keys\" and \"$action\": $out"
  done <<<"$key_rows"
  [ -z "$err" ] || fail "'$arguments' wrote to standard error: $err"
done

run --version
[ "$status" -eq 0 ] || fail "--version: exit status $status"
grep -Eq "^particles [0-9]+\.[0-9]+" <<<"$out" || fail "--version printed: $out"

# An answer that cannot be written (a full disk) is a failure, said on standard error.
for arguments in "--help" "--version"; do
  status=0
  "$PROGRAM" $arguments >/dev/full 2>"$folder/err" || status=$?
  [ "$status" -eq 1 ] || fail "'$arguments' to a full disk: exit status $status, expected 1"
  [ "$(cat "$folder/err")" = "particles: cannot write to standard output: No space left on device" ] ||
    fail "'$arguments' to a full disk wrote: $(cat "$folder/err")"
done

run
bare_status=$status bare_err=$err
[ "$bare_status" -eq 1 ] || fail "without a display and arguments: exit status $bare_status"
ignored="particles: arguments ignored (it takes none but --help and --version)"
for arguments in "--bogus" "-h" "file.bmp" "one two three"; do
  # shellcheck disable=SC2086
  run $arguments
  [ "$status" -eq "$bare_status" ] || fail "'$arguments': exit status $status, not $bare_status as without arguments"
  [ "$err" = "$ignored"$'\n'"$bare_err" ] || fail "'$arguments' wrote: $err"
  [ -z "$out" ] || fail "'$arguments' wrote to standard output: $out"
done
echo "command line test passed"
