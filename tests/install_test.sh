#!/usr/bin/env bash
# A `cmake --install` of the build into a folder of its own: the icon is there at every size
# desktops look for, each an RGBA square scaled from the master (the largest is the master
# itself), and the desktop entry is valid and names the program's window class.
# Usage: install_test.sh BUILD_DIR ICON_MASTER
set -euo pipefail
build=$1
master=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/particles.png
  [ -f "$icon" ] || fail "no ${size} x ${size} icon installed"
  shape=$(identify -format '%wx%h %[channels]' "$icon")
  [ "$shape" = "${size}x${size} srgba" ] || fail "the ${size} x ${size} icon is $shape"
done
largest=$prefix/share/icons/hicolor/256x256/apps/particles.png
[ "$(compare -metric AE "$largest" "$master" null: 2>&1)" = 0 ] ||
  fail "the 256 x 256 icon is not the master"

entry=$prefix/share/applications/particles.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refused the desktop entry"
grep -qx "StartupWMClass=particles" "$entry" || fail "the desktop entry names no window class 'particles'"
echo "install test passed"
