#!/usr/bin/env bash
# The package check: installs the Debian package given, with apt and nothing else, in a fresh
# clean root of its architecture (scripts/lib/clean-root.sh; an arm64 one runs under qemu-user),
# and runs it there as a user against an X display outside the root (Xvfb, whose abstract socket
# reaches in), so that nothing of X or OpenGL is in the root but what the package brings: started
# from a terminal in any folder it shows its glowing window, keys act, and Escape ends it with
# status 0; its desktop entry's command does the same in a window of the entry's class. Then
# --version, its icon's sizes and, with man-db added, its manual page; removed, nothing of it is
# left. The watching (xwininfo, xdotool, ImageMagick) runs on this machine. Needs root or sudo.
# Usage: package-check.sh PACKAGE.deb
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ "$(id -u)" -ne 0 ]; then exec sudo --preserve-env=PARTICLES_CLEAN_ROOT_CACHE,PARTICLES_TEST_TIME_SCALE "$0" "$@"; fi
source scripts/lib/clean-root.sh
source scripts/lib/arm64-emulation.sh
package=$(realpath "$1")
arch=$(dpkg-deb -f "$package" Architecture)
# The waits are the end-to-end tests' (budgets as on this machine, scaled): under qemu, on a
# loaded machine, the program may draw one frame a second.
PARTICLES_TEST_TIME_SCALE=${PARTICLES_TEST_TIME_SCALE:-$(emulation_time_scale "$arch")}
source tests/e2e/lib/waits.sh

# In an arm64 root every step runs under qemu through binfmt_misc's hand-off, which anything on
# the machine may take away: each step checks it first (enabling it again, with a line, where it
# went), a watch notes it gone meanwhile, and a failure while it was gone says so in one line.
handoff_gone=$(mktemp -u /tmp/particles-handoff-gone.XXXXXX)
handoff_watch=""
stop_handoff_watch() {
  [ -n "$handoff_watch" ] || return 0
  : >"$handoff_gone.done"
  wait "$handoff_watch" || true
  rm -f "$handoff_gone" "$handoff_gone.done"
  handoff_watch=""
}
step() {
  echo "== package check ($arch): $*"
  [ "$arch" = arm64 ] || return 0
  arm64_step "this step" true || fail "$*: arm64 programs cannot run here"
  rm -f "$handoff_gone"
}
fail() {
  if [ "$arch" = arm64 ] && { [ -e "$handoff_gone" ] || ! arm64_handoff_works; }; then
    echo "FAIL: $* (binfmt_misc's entry qemu-aarch64 went away meanwhile, removed or turned off by something else on this machine, so arm64 programs could not start: run it again)" >&2
  else
    echo "FAIL: $*" >&2
  fi
  exit 1
}
# step_output COMMAND...: runs COMMAND, in an arm64 root as an arm64 step, whose long output
# (apt's and dpkg's) gives way to one line where the hand-off went away.
step_output() {
  if [ "$arch" = arm64 ]; then arm64_step "this step" "$@"; else "$@"; fi
}

if [ "$arch" = arm64 ]; then
  reason=$(enable_arm64_emulation) || { echo "the arm64 package check was skipped: $reason"; exit 0; }
  watch_arm64_handoff "$handoff_gone" "$arm64_handoff_entry" "$handoff_gone.done" &
  handoff_watch=$!
  trap stop_handoff_watch EXIT
fi
make_clean_root "$(clean_root_cache "$arch")" "$arch" || fail "debootstrap could not make a clean $arch root"
run=$(mktemp -d /var/tmp/particles-package-check.XXXXXX)
root=$run/root
display_server=""
cleanup() {
  [ -z "$display_server" ] || kill "$display_server" 2>/dev/null || true
  stop_handoff_watch
  remove_root "$root" && rm -rf "$run"
}
trap cleanup EXIT
fresh_root "$(clean_root_cache "$arch")" "$root"

step "apt-get install $(basename "$package")"
cp "$package" "$root/root/"
step_output in_root "$root" "export DEBIAN_FRONTEND=noninteractive && apt-get update -q &&
  apt-get install -y -q /root/$(basename "$package")" || fail "apt-get could not install the package"
installed_files=$(in_root "$root" 'dpkg -L particles | while read -r path; do [ -f "$path" ] && echo "$path"; done')

# The X display: a server on this machine, none of it in the root.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$run/display" 2>"$run/xvfb.log" &
display_server=$!
display_started() { [ -s "$run/display" ]; }
wait_until 10 display_started || fail "Xvfb did not start: $(cat "$run/xvfb.log")"
DISPLAY=:$(cat "$run/display")
export DISPLAY

# as_user FOLDER COMMAND: runs the shell COMMAND in the root as the user nobody, in FOLDER.
as_user() {
  chroot --userspec=nobody:nogroup "$root" /usr/bin/env -i HOME=/tmp LANG=C.UTF-8 DISPLAY="$DISPLAY" \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/games bash -c "cd '$1' && exec $2"
}

step "particles --version"
as_user /tmp "particles --version" | grep -q "^particles 1" || fail "particles --version"

# The window is listed before it is mapped, and only a mapped window can take the focus.
window_shown() {
  window=$(xwininfo -root -tree | awk '/ 640x480\+/ { print $1; exit }') && [ -n "$window" ] &&
    xwininfo -id "$window" | grep -q "Map State: IsViewable"
}
# glows 1|0: whether the window's screenshot is lit (1) or black (0).
glows() {
  import -window "$window" "$run/window.png" &&
    [ "$(convert "$run/window.png" -colorspace Gray -format "%[fx:mean > 0.002]" info:)" = "$1" ]
}
program_failed() { echo "--- the program's output:"; cat "$root/tmp/program.log"; fail "$*"; }

# runs COMMAND FOLDER: starts COMMAND in FOLDER in the root, waits for its 640 x 480 window, gives
# it the focus and sees it glow; sets pid (watch_program) and window.
runs() {
  as_user "$2" "$1" >"$root/tmp/program.log" 2>&1 &
  watch_program $!
  wait_until 90 window_shown || program_failed "'$1' started in $2 showed no 640 x 480 window"
  xdotool windowfocus --sync "$window" || program_failed "the window of '$1' did not take the focus"
  wait_until 60 glows 1 || program_failed "'$1' started in $2 showed a window that does not glow"
}
# ends_with_escape: Escape ends the program with status 0.
ends_with_escape() {
  xdotool key Escape
  wait_until 60 process_ended || program_failed "Escape did not end the program within $(scaled 60) s"
  local status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || program_failed "Escape ended the program with status $status"
}

step "particles typed in a terminal in /tmp: glows, keys act, Escape ends it"
runs particles /tmp
# Page Up moves the view nearer without limit: 600 steps put the whole cloud behind the viewer,
# and as many Page Down bring it back.
xdotool key --delay 2 --repeat 600 Prior
wait_until 60 glows 0 || program_failed "600 times Page Up did not move the cloud behind the view"
xdotool key --delay 2 --repeat 600 Next
wait_until 60 glows 1 || program_failed "600 times Page Down did not bring the cloud back"
ends_with_escape

step "the desktop entry's command line, in its window class"
entry=$root/usr/share/applications/particles.desktop
command=$(sed -n 's/^Exec=//p' "$entry")
runs "$command" /
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
window_class=$(xprop -id "$window" -notype WM_CLASS)
[ "$window_class" = "WM_CLASS = \"$class\", \"$class\"" ] ||
  fail "the window's $window_class, not the desktop entry's StartupWMClass '$class'"
ends_with_escape

step "the icon at the sizes desktops look for"
for size in 16 24 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/particles.png
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] ||
    fail "no ${size} x ${size} icon at ${icon#"$root"}"
done

step "man -w particles"
in_root "$root" "DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends man-db" >/dev/null
in_root "$root" "man -w particles" | grep -q "/man6/particles.6" || fail "man -w particles found no page"

step "apt-get remove particles"
in_root "$root" "apt-get remove -y -q particles"
! in_root "$root" "dpkg -s particles" 2>/dev/null | grep -q "^Status: install ok" || fail "the package is still installed"
for path in $installed_files; do
  [ ! -e "$root$path" ] || fail "$path is left after removal"
done
step "passed"
