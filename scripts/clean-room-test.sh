#!/usr/bin/env bash
# The clean-room check: the README's two commands on a clean minimal Debian, so that a package
# missing from scripts/install-deps.sh cannot hide behind one that this machine happens to have.
#  1. Makes, once, a minimal root of this machine's Debian release with debootstrap, from the
#     mirror this machine's apt already uses (scripts/lib/clean-root.sh); it is kept in
#     $PARTICLES_CLEAN_ROOT_CACHE (default /var/cache/particles/clean-root) and reused.
#  2. Copies it afresh, clones the current commit into the copy (or, for sources unpacked from
#     an archive, with no git repository, copies them without their build folders), and inside it
#     (chroot) runs the run command, scripts/run.sh, until the program's 640 x 480 window shows on
#     a display outside the root, and fails if what it installed weighs more than 200 MB to
#     download or 800 MB installed; then the test command, scripts/test.sh (all but the sanitizer
#     build's tests and the arm64 package's check in a clean arm64 root, which the test command
#     outside runs); then builds the Debian package (scripts/package.sh).
#  3. Checks that package in a second fresh copy, where nothing else built is
#     (scripts/lib/package-check.sh): installed alone with apt, started from a terminal and from
#     its desktop entry, it shows its glowing window, keys act, Escape ends it; --version; its
#     icon and manual page; removed, nothing of it is left.
#  4. Unmounts and removes the copies, whether the check passed, failed or was interrupted.
# With an architecture given (arm64), all of it runs natively in a root of that architecture, under
# qemu-user through binfmt_misc: far slower, so outside CI (an hour or more).
# Prints one line of result (after the log's last lines when it fails). Needs root or sudo.
# Usage: clean-room-test.sh [ARCH]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then exec sudo --preserve-env=PARTICLES_CLEAN_ROOT_CACHE,PARTICLES_TEST_TIME_SCALE "$0" "$@"; fi

started=$(date +%s)
# git and debootstrap are what this check itself uses, beside what it tests.
command -v git >/dev/null && command -v debootstrap >/dev/null || scripts/install-deps.sh test
source scripts/lib/clean-root.sh
source scripts/lib/arm64-emulation.sh
arch=${1:-$(dpkg --print-architecture)}
PARTICLES_TEST_TIME_SCALE=${PARTICLES_TEST_TIME_SCALE:-$(emulation_time_scale "$arch")}
source tests/e2e/lib/waits.sh
release="$clean_root_release $arch"
cache=$(clean_root_cache "$arch")
commit=$(git rev-parse -q --verify HEAD 2>/dev/null) || commit=""
checked=${commit:+commit ${commit:0:10}}
log=$(mktemp /tmp/particles-clean-room.XXXXXX.log)
run=""

result() {
  local elapsed=$(($(date +%s) - started))
  echo "clean room ($release, ${checked:-unpacked sources}, $((elapsed / 60)) min $((elapsed % 60)) s): $*"
}
failed() {
  echo "--- last lines of $log:"
  tail -n 40 "$log"
  result "FAILED: $*"
  exit 1
}

# megabytes_in LINE: the size in apt's line "Need to get 159 MB ..." or "After this operation,
# 660 MB ...", in whole megabytes (rounded up).
megabytes_in() {
  echo "$1" | awk '{ for (i = 1; i < NF; i++) if ($i ~ /^[0-9.,]+$/) { size = $i; unit = $(i + 1); break }
    gsub(",", "", size); factor = unit == "kB" ? 0.001 : unit == "GB" ? 1000 : unit == "B" ? 0.000001 : 1
    megabytes = size * factor; print (megabytes == int(megabytes)) ? megabytes : int(megabytes) + 1 }'
}

unmount_and_remove() {
  [ -n "$run" ] || return 0
  [ -z "${display_server:-}" ] || kill "$display_server" 2>/dev/null || true
  remove_root "$root" && rm -rf "$run"
  run=""
}
trap unmount_and_remove EXIT
trap 'failed "interrupted"' INT TERM

if [ "$arch" = arm64 ] && ! reason=$(enable_arm64_emulation); then
  result "skipped: an arm64 root cannot run here: $reason"
  exit 0
fi
make_clean_root "$cache" "$arch" >>"$log" 2>&1 || failed "debootstrap could not make the root"
run=$(mktemp -d /var/tmp/particles-clean-room.XXXXXX)
root=$run/root
fresh_root "$cache" "$root"
if [ -z "$commit" ]; then
  mkdir "$root/root/particles"
  tar -C "$PWD" --exclude='./build*' -cf - . | tar -C "$root/root/particles" -xf -
else
  git clone -q --no-hardlinks "$PWD" "$root/root/particles"
  git -C "$root/root/particles" checkout -q "$commit"
fi

# In a root of another architecture everything runs under qemu, some 17 times slower than here:
# every wait of the tests, in the root and out of it, allows the time scale's times as long
# (scripts/lib/arm64-emulation.sh gives it).
# In an arm64 root each such step is an arm64 step (scripts/lib/arm64-emulation.sh): binfmt_misc's
# hand-off checked before it and watched while it runs, and one line in the log instead of its
# output where the hand-off went away.
inside() {
  local step=(in_root "$root" "export PARTICLES_TEST_TIME_SCALE=$time_scale PARTICLES_IN_CLEAN_ROOM=1 &&
    cd /root/particles && $1")
  [ "$arch" != arm64 ] || step=(arm64_step "'$1' in the $arch root" "${step[@]}")
  "${step[@]}" >>"$log" 2>&1
}

# The run command first, on the fresh root, so that it shows that what it installs is enough to
# build and run, and what that weighs: apt's figures for its installation, against the bounds a
# user's download and disk should bear. Its window shows on a display outside the root (X's
# abstract socket reaches in), since the run command installs no X server.
echo "== the run command, scripts/run.sh, until its window shows" >>"$log"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$run/display" 2>>"$log" &
display_server=$!
display_started() { [ -s "$run/display" ]; }
wait_until 10 display_started || failed "Xvfb did not start"
inside "export DISPLAY=:$(cat "$run/display") && scripts/run.sh" &
run_command=$!
shown() { DISPLAY=:$(cat "$run/display") xwininfo -root -tree | grep -q " 640x480+"; }
until shown; do
  kill -0 $run_command 2>/dev/null || failed "scripts/run.sh showed no 640 x 480 window on a clean $release"
  sleep 0.1
done
kill_programs_in "$root"
wait $run_command || true
kill "$display_server"
download=$(megabytes_in "$(grep -m 1 '^Need to get ' "$log")")
installed=$(megabytes_in "$(grep -m 1 '^After this operation, ' "$log")")
echo "the run command installed ${installed} MB after downloading ${download} MB" >>"$log"
[ "$download" -le 200 ] && [ "$installed" -le 800 ] ||
  failed "the run command downloads $download MB (at most 200) and installs $installed MB (at most 800)"

echo "== the test command, scripts/test.sh" >>"$log"
inside scripts/test.sh || failed "scripts/test.sh failed on a clean $release"

echo "== the package, scripts/package.sh" >>"$log"
inside 'scripts/package.sh >/root/package-path' || failed "scripts/package.sh failed on a clean $release"
package=$root$(cat "$root/root/package-path")

echo "== the package installed alone on a second clean root" >>"$log"
scripts/lib/package-check.sh "$package" >>"$log" 2>&1 ||
  failed "the package did not install, run or remove cleanly on a clean $release"

result "passed: the run command's window (${download} MB downloaded, ${installed} MB installed), the test command and the package, on a clean minimal Debian"
