# Making a Wine prefix for the Windows tests. Sourced, not run.
#   make_wine_prefix FOLDER   makes a fresh prefix in FOLDER (removing what was there), with no
#                             dialogs (no Mono or Gecko installers) and Wine's chatter off. Runs
#                             on a virtual display, since Wine's first start opens windows.
#                             The tests' displays have no window manager to hand Windows the
#                             activation (WM_TAKE_FOCUS): Wine is set to follow the X focus.

# Without the 32-bit Wine (not needed: the program is 64-bit), wineboot reports that it cannot
# start the 32-bit rundll32; its output is shown only when the prefix cannot be made.
make_wine_prefix() {
  local prefix=$1 log
  rm -rf "$prefix"
  mkdir -p "$(dirname "$prefix")"
  log=$(mktemp)
  if ! WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    timeout 180 bash -c 'wineboot -i && wineserver -w &&
      wine reg add "HKCU\Software\Wine\X11 Driver" /v UseTakeFocus /t REG_SZ /d N /f &&
      wineserver -w' >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "could not make a Wine prefix in $prefix" >&2
    return 1
  fi
  rm -f "$log"
}
