# What the installer's end-to-end tests share, sourced after lib.sh under Wine: the state of the
# prefix before the test, other builds of the installer, the program started from its shortcut,
# and the entries and leftovers after an install or uninstall.

# Wine's own menu integration would copy the shortcut to the desktop's menus outside the prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
drive="$WINEPREFIX/drive_c"
folder="$drive/Program Files/Particles"
uninstall_keys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
registry_files() { cat "$WINEPREFIX"/*.reg; }
# Registry lines that name the program, its folder or its publisher.
ours() { grep -i -E 'particles' || true; }
# Files, and folders of ours (Windows Installer's own cache folder stays, as on Windows).
files_and_our_folders() { find "$drive" -type f -o -iname '*particles*' | sort; }
registry_files | ours >"$work/registry-before"
files_and_our_folders >"$work/files-before"

# The Apps & features entries named Particles, one "KEY VERSION" line each.
particles_entries() {
  wine reg query "$uninstall_keys" /s 2>/dev/null | tr -d '\r' |
    awk '/^HKEY/ { key = $0 }
      /DisplayName +REG_SZ +Particles$/ { named[key] = 1 }
      $1 == "DisplayVersion" { version_of[key] = $3 }
      END { for (key in named) print key, version_of[key] }'
}

# nothing_left: neither the program's folder, nor a file or registry entry of it.
nothing_left() {
  [ ! -e "$folder" ] || fail "Program Files\\Particles is left: $(ls "$folder")"
  local left
  left=$(comm -13 "$work/files-before" <(files_and_our_folders))
  [ -z "$left" ] || fail "files left after uninstalling: $left"
  left=$(comm -13 <(sort "$work/registry-before") <(registry_files | ours | sort))
  [ -z "$left" ] || fail "registry entries left after uninstalling: $left"
}

# make_installer VERSION NAME: another build of the installer, at VERSION, as "$work/NAME", made
# by wixl from the build's installer source, INSTALLER_SOURCE, and its staged files.
make_installer() {
  (cd "$(dirname "$INSTALLER_SOURCE")" &&
    wixl --arch x64 -D Version="$1" -o "$work/$2" "$(basename "$INSTALLER_SOURCE")") ||
    fail "wixl could not make the $1 installer"
}

# expect_installed VERSION WHEN: Apps & features holds one entry, at VERSION, and the program's
# folder its four files; WHEN says when, for the failure.
expect_installed() {
  local entries listing
  entries=$(particles_entries)
  [ "$(wc -l <<<"$entries")" -eq 1 ] && [ "${entries##* }" = "$1" ] ||
    fail "$2: Apps & features holds '$entries', expected one entry at $1"
  listing=$(cd "$folder" 2>/dev/null && ls | sort | tr '\n' ' ')
  [ "$listing" = "LICENSE.txt README.txt particle.bmp particles.exe " ] ||
    fail "$2: Program Files\\Particles holds: $listing"
}

# start_from_shortcut: starts the program as its Start Menu shortcut starts it (start_shortcut,
# which prints the shortcut's target and working folder to "$work/shortcut", starts the target
# there as Explorer does, and ends with its exit status). Then pid is start_shortcut's, program
# the program's own Wine process and window its main window.
start_from_shortcut() {
  # Per machine, the shortcut belongs in the common Start Menu; Wine 8 puts it in the user's.
  local shortcut
  shortcut=$(find "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs" \
    "$drive/users"/*/"AppData/Roaming/Microsoft/Windows/Start Menu/Programs" -name Particles.lnk 2>/dev/null | head -n 1)
  [ -n "$shortcut" ] || fail "no Start Menu shortcut Particles.lnk"
  (cd "$work" && exec wine "$START_SHORTCUT" "$(winepath -w "$shortcut")" >"$work/shortcut" 2>"$work/stderr") &
  local launcher=$!
  read_shortcut() { grep -q '^working folder:' "$work/shortcut" 2>/dev/null; }
  read_or_ended() { read_shortcut || ! kill -0 "$launcher" 2>/dev/null; }
  wait_until 90 read_or_ended && read_shortcut ||
    fail "the shortcut could not be read: $(cat "$work/stderr")$(kill -0 "$launcher" 2>/dev/null || echo " (start_shortcut ended)")"
  wait_until 90 found_program_in_prefix || fail "the program did not start from the shortcut"
  wait_for_main_window
  program=$pid
  watch_program "$launcher"
}
