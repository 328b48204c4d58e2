#!/usr/bin/env bash
# The Windows installer makes way for itself under Wine, where Windows Installer has no Restart
# Manager: a program started from its shortcut is asked to close by an update that replaces it
# and by an uninstall, and ends with 0, the update leaving one entry and the uninstall nothing;
# so does a program asked while its start-up box is open (started without its sprite), which
# ends at once, the box with it, since nobody may be there to answer it; a program that does not
# answer (stopped) makes the silent uninstall fail with 1603 and a line
# in its log that says why, the product left installed and whole. INSTALLER is the build's MSI,
# INSTALLER_SOURCE its source, from which wixl makes a 1.1 here.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/installer_lib.sh"

make_installer 1.1 particles-1.1.msi
# The action that closes the program runs once the folder is known, before anything is removed.
step() { msiinfo export "$1" InstallExecuteSequence | tr -d '\r' | awk -v action="$2" '$1 == action { print $NF }'; }
for installer in "$INSTALLER" "$work/particles-1.1.msi"; do
  closing=$(step "$installer" CloseRunningProgram)
  [ -n "$closing" ] && [ "$closing" -gt "$(step "$installer" CostFinalize)" ] &&
    [ "$closing" -lt "$(step "$installer" InstallValidate)" ] ||
    fail "$(basename "$installer") closes the program at step '$closing', not between CostFinalize and InstallValidate"
done
# start_without_sprite: starts the installed program in a folder without the sprite and waits
# for the box that says so.
start_without_sprite() {
  mkdir -p "$work/empty"
  (cd "$work/empty" && exec wine "$folder/particles.exe" >"$work/stdout" 2>"$work/stderr") &
  watch_program $!
  wait_until 90 box_open particles || fail "the program started without its sprite showed no box"
}

# For each way the program may be running, with its start command: 1.0 installed, the update to
# 1.1 and then the uninstall each close it, and end with 0.
for running in "start_from_shortcut|the program running" "start_without_sprite|a start-up box open"; do
  start=${running%%|*} state=${running#*|}
  wine msiexec /i "$INSTALLER" /qn || fail "the install before the cases with $state ended with $?"
  wineserver -w
  $start
  wine msiexec /i "$work/particles-1.1.msi" /qn || fail "the update to 1.1 with $state ended with $?"
  expect_exit 0
  wineserver -w
  expect_installed 1.1 "after the update with $state"
  $start
  wine msiexec /x "$work/particles-1.1.msi" /qn || fail "the uninstall with $state ended with $?"
  expect_exit 0
  wineserver -w
  nothing_left
done

wine msiexec /i "$INSTALLER" /qn || fail "the second install ended with $?"
wineserver -w
start_from_shortcut
kill -STOP "$program"
status=0
wine msiexec /x "$INSTALLER" /qn /l*v "$work/uninstall.log" || status=$?
kill -CONT "$program"
# Windows Installer's 1603, a fatal error, as Linux passes on an exit status: its low byte.
[ "$status" -eq $((1603 % 256)) ] || fail "the uninstall with the program stopped ended with $status, not 1603"
reason="Particles is running and did not close when asked to. Close it, then try again."
grep -a -q -F "$reason" "$work/uninstall.log" ||
  fail "the refused uninstall's log does not say why: $(grep -a -i -A3 'CloseRunningProgram' "$work/uninstall.log")"
expect_installed 1.0 "after the refused uninstall"
quit_with_escape

wine msiexec /x "$INSTALLER" /qn || fail "the uninstall after the refused one ended with $?"
wineserver -w
nothing_left
echo "Windows uninstall with the program running test passed"
