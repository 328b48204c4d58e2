#!/usr/bin/env bash
# Run by the clean-room check inside a fresh minimal Debian, as root: installs the package given
# (its dependencies from the archive), checks the installed program from a terminal in any folder
# and from its desktop entry (whose window class the window carries), checks its icon's sizes,
# then removes it and checks that nothing of it is left.
# Usage: package-check.sh PACKAGE.deb
set -euo pipefail
package=$1
export DEBIAN_FRONTEND=noninteractive

step() { echo "== package check: $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

step "apt-get install $package"
apt-get update -q
apt-get install -y -q "$package"
installed_files=$(dpkg -L particles | while read -r path; do [ -f "$path" ] && echo "$path"; done)

# What the check itself needs to look at the program; none of it is the package's.
apt-get install -y -q --no-install-recommends xvfb xauth x11-utils xdotool imagemagick man-db

step "particles --version, man -w particles"
(cd /tmp && particles --version) | grep -q "^particles 1" || fail "particles --version"
man -w particles | grep -q "/man6/particles.6" || fail "man -w particles found no page"

# shows COMMAND FOLDER: starts COMMAND in FOLDER on a virtual display, waits for its 640 x 480
# window, gives it the focus and checks that it glows; then ends it.
shows() {
  xvfb-run -a -s "-noreset -screen 0 1024x768x24" bash -c '
    cd "$2" && $1 >/tmp/program.log 2>&1 &
    program=$!
    for _ in $(seq 300); do
      window=$(xwininfo -root -tree | awk "/ 640x480\+/ { print \$1; exit }")
      [ -n "$window" ] && break
      sleep 0.1
    done
    [ -n "$window" ] || { cat /tmp/program.log; exit 1; }
    xprop -id "$window" -notype WM_CLASS >/tmp/window-class
    xdotool windowfocus --sync "$window"
    for _ in $(seq 100); do
      import -window "$window" /tmp/window.png
      lit=$(convert /tmp/window.png -colorspace Gray -format "%[fx:mean > 0.002]" info:)
      [ "$lit" = 1 ] && { kill "$program"; exit 0; }
      sleep 0.1
    done
    cat /tmp/program.log
    exit 1' shows "$1" "$2"
}

step "particles typed in a terminal in /tmp"
shows particles /tmp || fail "particles started in /tmp showed no glowing window"

step "the desktop entry's command line"
entry=/usr/share/applications/particles.desktop
command=$(sed -n 's/^Exec=//p' "$entry")
shows "$command" / || fail "the desktop entry's command '$command' showed no glowing window"
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
grep -qx "WM_CLASS = \"$class\", \"$class\"" /tmp/window-class ||
  fail "the window's $(cat /tmp/window-class), not the desktop entry's StartupWMClass '$class'"

step "the icon at the sizes desktops look for"
for size in 16 24 32 48 64 128 256; do
  icon=/usr/share/icons/hicolor/${size}x${size}/apps/particles.png
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] ||
    fail "no ${size} x ${size} icon at $icon"
done

step "apt-get remove particles"
apt-get remove -y -q particles
! dpkg -s particles 2>/dev/null | grep -q "^Status: install ok" || fail "the package is still installed"
for path in $installed_files; do
  [ ! -e "$path" ] || fail "$path is left after removal"
done
step "passed"
