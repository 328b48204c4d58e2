#!/usr/bin/env bash
# The Windows installer under Wine keeps the folder it was told to install into (INSTALLDIR, here
# with spaces and letters outside ASCII): the update installs into it, closing the program running
# from there, and the uninstall removes it, leaving nothing. INSTALLER is the build's MSI,
# INSTALLER_SOURCE its source, from which wixl makes a 1.1 here.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/installer_lib.sh"

# Wine takes the command line's letters in the locale's encoding.
export LC_ALL=C.UTF-8
make_installer 1.1 particles-1.1.msi
chosen='C:\Dossier spécial\Partícules'
chosen_folder="$drive/Dossier spécial/Partícules"
default_folder=$folder
folder=$chosen_folder

wine msiexec /i "$INSTALLER" /qn "INSTALLDIR=$chosen" || fail "the install into '$chosen' ended with $?"
wineserver -w
expect_installed 1.0 "after the install into '$chosen'"
[ ! -e "$default_folder" ] || fail "the install into '$chosen' made Program Files\\Particles too"

start_from_shortcut
wine msiexec /i "$work/particles-1.1.msi" /qn || fail "the update with the program running ended with $?"
expect_exit 0
wineserver -w
expect_installed 1.1 "after the update"
[ ! -e "$default_folder" ] || fail "the update installed into Program Files\\Particles, not '$chosen'"

wine msiexec /x "$work/particles-1.1.msi" /qn || fail "the uninstall ended with $?"
wineserver -w
nothing_left
echo "Windows chosen folder test passed"
