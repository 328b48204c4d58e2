#!/usr/bin/env bash
# The Windows installer, silently under Wine: it puts the program, its sprite, the read-me and
# the licence in Program Files\Particles, a Start Menu shortcut to the program whose working
# folder is that folder, and an Apps & features entry (name, version as the program gives it,
# publisher, icon, folder and size); the program started as the shortcut starts it glows and ends
# with 0; uninstalled, nothing of it is left, neither file nor registry key. INSTALLER is the
# MSI, ICON the program's icon, VERSION the project's version, STAGED_FILES the files it holds.
source "$(dirname "$0")/lib.sh"

source "$(dirname "$0")/installer_lib.sh"

wine msiexec /i "$INSTALLER" /qn || fail "the silent install ended with $?"
wineserver -w

expect_installed "$VERSION" "after the install"

entry=$(wine reg query "$uninstall_keys" /s 2>/dev/null | tr -d '\r' |
  awk '/^HKEY/ { key = $0 } /DisplayName +REG_SZ +Particles$/ { print key; exit }')
[ -n "$entry" ] || fail "no Apps & features entry named Particles"
entry_value() { wine reg query "$entry" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }
[ "$(entry_value DisplayVersion)" = "$VERSION" ] || fail "the entry's version is '$(entry_value DisplayVersion)'"
[ "$(entry_value Publisher)" = "The Particles developers" ] || fail "the entry's publisher is '$(entry_value Publisher)'"
grep -q '^MsiExec.exe /X{' <<<"$(entry_value UninstallString)" || fail "the entry does not uninstall: $(entry_value UninstallString)"
# Apps & features shows the product's ProductIcon, kept in the installer's folder for the product.
product_code=$(sed -E 's/.*\\//' <<<"$entry")
icon=$(registry_files | grep -F '"ProductIcon"=' | grep -F "$product_code" || true)
icon_file=$(sed -E 's/.*"C:\\\\(.*)"$/\1/; s/\\\\/\//g' <<<"$icon")
[ -n "$icon" ] && [ -s "$drive/$icon_file" ] || fail "the entry has no icon: ${icon:-no ProductIcon for $product_code}"
cmp -s "$drive/$icon_file" "$ICON" || fail "the entry's icon is not the program's"
# Apps & features and Explorer show the entry's own icon, folder and size (in kilobytes).
[ "$(entry_value DisplayIcon)" = 'C:\Program Files\Particles\particles.exe,0' ] ||
  fail "the entry's display icon is '$(entry_value DisplayIcon)'"
[ "$(entry_value InstallLocation)" = 'C:\Program Files\Particles\' ] ||
  fail "the entry's install location is '$(entry_value InstallLocation)'"
kilobytes=$(du -c -b "$STAGED_FILES"/* | awk 'END { print int(($1 + 1023) / 1024) }')
[ "$(entry_value EstimatedSize)" = "$(printf '0x%x' "$kilobytes")" ] ||
  fail "the entry's size is '$(entry_value EstimatedSize)', not the files' $kilobytes kB"

start_from_shortcut
target=$(tr -d '\r' <"$work/shortcut" | sed -n 's/^target: //p')
working_folder=$(tr -d '\r' <"$work/shortcut" | sed -n 's/^working folder: //p')
[ "$target" = 'C:\Program Files\Particles\particles.exe' ] || fail "the shortcut's target is $target"
# Windows Installer writes folders with their final backslash.
[ "${working_folder%\\}" = 'C:\Program Files\Particles' ] || fail "the shortcut's working folder is $working_folder"
focus "$window"
wait_until 60 glowing ||
  fail "the program started from the shortcut shows no glowing particles: tint $(tint "$work/middle.png")"
xdotool key Escape
expect_exit 0

wine msiexec /x "$INSTALLER" /qn || fail "the silent uninstall ended with $?"
wineserver -w
nothing_left
echo "Windows installer test passed"
