#!/usr/bin/env bash
# The Windows installer updates in place under Wine: another build of the same version replaces
# the installed one, as a newer version does, each leaving one Apps & features entry; an older
# version is refused with a box that says a newer one is installed, and changes nothing; the
# last uninstall leaves nothing. INSTALLER is the build's MSI; the other builds are made here by
# wixl from the same installer source, INSTALLER_SOURCE, and the same staged files.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/installer_lib.sh"

make_installer 1.0 rebuilt-1.0.msi
make_installer 1.1 particles-1.1.msi

# install_expecting MSI VERSION: a silent install of MSI leaves one entry, at VERSION, and the
# program's four files; prints the entry's product code.
install_expecting() {
  wine msiexec /i "$1" /qn || fail "the silent install of $(basename "$1") ended with $?"
  wineserver -w
  expect_installed "$2" "after installing $(basename "$1")"
  particles_entries | sed -E 's/.*\\//; s/ .*//'
}
first=$(install_expecting "$INSTALLER" 1.0)
rebuilt=$(install_expecting "$work/rebuilt-1.0.msi" 1.0)
[ "$rebuilt" != "$first" ] || fail "the rebuilt 1.0 did not replace the installed build ($first)"
install_expecting "$work/particles-1.1.msi" 1.1 >/dev/null

# With a user interface (basic: /qb), the refusal is a box.
wine msiexec /i "$INSTALLER" /qb &
watch_program $!
box=""
refusal_shown() {
  box=$(xwininfo -root -children | awk 'index($0, "\"Install Failed\":") { print $1; exit }') && [ -n "$box" ]
}
wait_until 90 refusal_shown || fail "installing 1.0 over 1.1 showed no box"
press_return_until 60 "$box" process_ended || fail "the box about the newer version did not close"
status=0
wait "$pid" || status=$?
pid=""
# Windows Installer's 1603, a fatal error, as Linux passes on an exit status: its low byte.
[ "$status" -eq $((1603 % 256)) ] || fail "installing 1.0 over 1.1 ended with $status, not 1603"
[ "$(particles_entries | awk '{ print $NF }')" = 1.1 ] ||
  fail "the refused 1.0 changed the entries: $(particles_entries)"
[ -e "$folder/particles.exe" ] || fail "the refused 1.0 took the program away"

wine msiexec /x "$work/particles-1.1.msi" /qn || fail "the silent uninstall ended with $?"
wineserver -w
[ -z "$(particles_entries)" ] || fail "entries left after uninstalling: $(particles_entries)"
nothing_left
echo "Windows upgrade test passed"
