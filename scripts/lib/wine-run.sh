#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix $WINEPREFIX, which must exist (see
# scripts/lib/wine-prefix.sh); its exit status is the program's. Wine's own chatter is off.
set -euo pipefail
if [ -z "${WINEPREFIX:-}" ] || [ ! -d "$WINEPREFIX" ]; then
  echo "wine-run: no Wine prefix: set WINEPREFIX to one made by scripts/lib/wine-prefix.sh" >&2
  exit 2
fi
export WINEDEBUG=-all
exec wine "$@"
