# What the installer's end-to-end tests share, sourced after lib.sh under Wine: the state of the
# prefix before the test, and the entries and leftovers after an install or uninstall.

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
