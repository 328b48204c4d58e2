#!/usr/bin/env bash
# Compares the sprite decoders of the three systems on many files: fuzzes the Linux loader for
# SECONDS (default 120) into a scratch corpus, then replays every file through the Linux build, the
# Windows build (under Wine) and the web build (under node) and prints the files on which another
# disagrees with Linux (a refusal on one side only, or a different size or pixel hash; the wording
# of a refusal may differ).
# Usage: scripts/compare-decoders.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/virtual-display.sh
source scripts/lib/wine-prefix.sh
seconds=${1:-120}
scripts/build.sh >/dev/null
scripts/build-windows.sh >/dev/null
scripts/build-web.sh -DBUILD_TESTING=ON >/dev/null
scratch=$(mktemp -d)
export WINEPREFIX="$scratch/wine-prefix"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT
# A first corpus folder given to the fuzzer takes the new inputs it keeps.
mkdir "$scratch/files"
scripts/fuzz.sh "$seconds" "$scratch/files" >"$scratch/fuzz.log" 2>&1 ||
  { tail -n 20 "$scratch/fuzz.log"; echo "the fuzzer found a fault: see above" >&2; exit 1; }
# The seeds, among them bit-field images with every kind of mask, which the fuzzer rarely makes.
cp tests/fuzz/corpus/* "$scratch/files/"
on_virtual_display bash -c "source scripts/lib/wine-prefix.sh && make_wine_prefix '$WINEPREFIX'"

repo=$PWD
summary() { tr -d '\r' | sed -E 's/: refused: .*/: refused/' | sort; }
(cd "$scratch/files" && "$repo/build/tests/bitmap_replay" *) | summary >"$scratch/linux.txt"
(cd "$scratch/files" && WINEDEBUG=-all on_virtual_display wine "$repo/build-windows/tests/bitmap_replay.exe" *) |
  summary >"$scratch/windows.txt"
(cd "$scratch/files" && node --no-experimental-fetch "$repo/build-web/tests/bitmap_replay.js" * 2>/dev/null) |
  summary >"$scratch/web.txt"
files=$(wc -l <"$scratch/linux.txt")
disagreeing=0
for other in windows web; do
  if diff "$scratch/linux.txt" "$scratch/$other.txt" >"$scratch/differences.txt"; then
    echo "$files files: the Linux and the $other decoder agree"
  else
    cat "$scratch/differences.txt"
    echo "$files files: the Linux and the $other decoder disagree on $(grep -c '^<' "$scratch/differences.txt")"
    disagreeing=1
  fi
done
exit "$disagreeing"
