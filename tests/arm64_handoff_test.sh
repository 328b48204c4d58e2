#!/usr/bin/env bash
# The watch over binfmt_misc's hand-off of arm64 programs (scripts/lib/arm64-emulation.sh's
# arm64_step), against a scratch entry of its own, so that the arm64 tests other programs on the
# machine run keep theirs: a step's output is shown, a step during which the entry went away says
# so in one line instead, and an entry gone between steps is enabled again with a line.
# Needs root and binfmt_misc; says why in one line and passes where either is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/arm64-emulation.sh

binfmt=/proc/sys/fs/binfmt_misc
if [ "$(id -u)" -ne 0 ] || [ ! -w "$binfmt/register" ]; then
  echo "skipped: registering a scratch binfmt_misc entry needs root and binfmt_misc mounted"
  exit 0
fi
name=particles-handoff-test-$$
# Files ending in ".$name" would be handed to /bin/true: none exists.
echo ":$name:E::$name::/bin/true:" >"$binfmt/register"
out=$(mktemp)
trap 'echo -1 >"$binfmt/$name" 2>/dev/null || true; rm -f "$out"' EXIT
arm64_handoff_entry=$binfmt/$name
# Where dpkg says an arm64 package is for another machine, a step prints such a list.
dpkg_list() { printf 'Setting up libfoo:arm64 ...\nExec format error\n'; }
turn_off() { echo 0 >"$arm64_handoff_entry"; }

failures=0
# check WHAT EXPECTED_STATUS EXPECTED_OUTPUT COMMAND...: one arm64 step and what it should give.
check() {
  local what=$1 expected_status=$2 expected_output=$3 status=0 output
  shift 3
  # Not in a subshell: the steps remember that one has run.
  arm64_step "the step" "$@" >"$out" || status=$?
  output=$(cat "$out")
  if [ "$status" != "$expected_status" ] || [ "$output" != "$expected_output" ]; then
    echo "FAIL: $what: status $status (expected $expected_status), output:"
    echo "$output"
    echo "expected:"
    echo "$expected_output"
    failures=$((failures + 1))
  fi
}

gone_line="the step failed because binfmt_misc's entry $name went away while it ran (removed or turned off by something else on this machine), so arm64 programs could not start: run it again"
check "a step that passes shows its output" 0 "finished" echo finished
check "a step that fails shows its output and keeps its status" 3 "$(dpkg_list)" \
  bash -c "$(declare -f dpkg_list); dpkg_list; exit 3"
check "a step that fails when the entry went away says so in one line" 1 "$gone_line" \
  bash -c "echo 0 >'$arm64_handoff_entry'; sleep 0.5; $(declare -f dpkg_list); dpkg_list; exit 1"
turn_off
check "an entry gone before a step is enabled again, with a line" 0 \
  "binfmt_misc's entry $name had gone or been turned off since the last arm64 step: enabled again before the step
finished" echo finished
arm64_handoff_works || { echo "FAIL: the entry was not enabled again"; failures=$((failures + 1)); }
check "a step that passes while the entry went away shows its output" 0 "finished" \
  bash -c "echo 0 >'$arm64_handoff_entry'; sleep 0.5; echo finished"
[ "$failures" -eq 0 ] || exit 1
echo "passed"
