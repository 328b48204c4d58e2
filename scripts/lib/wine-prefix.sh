# Wine prefixes for the Windows tests and benchmarks, made and ended in one place. Sourced, not run.
#   make_wine_prefix FOLDER   makes a fresh prefix in FOLDER (removing what was there), with no
#                             dialogs (no Mono or Gecko installers) and Wine's chatter off, on a
#                             virtual display of its own, since Wine's first start opens windows.
#                             The tests' displays have no window manager to hand Windows the
#                             activation (WM_TAKE_FOCUS): Wine is set to follow the X focus.
#   copy_wine_prefix TEMPLATE makes a copy of the prefix TEMPLATE beside it and prints its folder:
#                             the unchanging files are shared (hard links, so on the same file
#                             system) and the registry files, which Wine rewrites, are its own.
#   stop_wine_prefix FOLDER   ends every Windows process of the prefix FOLDER and its server.
#   end_wine_prefix FOLDER    stops the prefix FOLDER and removes it (nothing, for an empty name).
# Each names its prefix: none acts on a WINEPREFIX it inherits, which may be another's.
source "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"

# Without the 32-bit Wine (not needed: the program is 64-bit), wineboot reports that it cannot
# start the 32-bit rundll32; its output is shown only when the prefix cannot be made.
make_wine_prefix() {
  local prefix=$1 log
  rm -rf "$prefix"
  mkdir -p "$(dirname "$prefix")"
  log=$(mktemp)
  if ! WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    timeout 180 "${virtual_display[@]}" bash -c 'wineboot -i && wineserver -w &&
      wine reg add "HKCU\Software\Wine\X11 Driver" /v UseTakeFocus /t REG_SZ /d N /f &&
      wineserver -w' >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "could not make a Wine prefix in $prefix" >&2
    return 1
  fi
  rm -f "$log"
}

copy_wine_prefix() {
  local template=$1 copy registry
  copy=$(mktemp -d "$(dirname "$template")/copy-of-$(basename "$template").XXXXXX") || return 1
  cp -al "$template/." "$copy/" || return 1
  for registry in "$copy"/*.reg; do
    cp --remove-destination "$template/$(basename "$registry")" "$registry" || return 1
  done
  echo "$copy"
}

# The server ends its processes with SIGKILL; a server that does not answer within a minute is
# reported, not waited for.
stop_wine_prefix() {
  [ -n "$1" ] && [ -d "$1" ] || return 0
  WINEPREFIX="$1" timeout 60 wineserver -k 2>/dev/null ||
    [ $? -ne 124 ] || echo "the Wine server of $1 did not end within a minute" >&2
}

end_wine_prefix() {
  stop_wine_prefix "$1"
  [ -z "$1" ] || rm -rf "$1"
}
