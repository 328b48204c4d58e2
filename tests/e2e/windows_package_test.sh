#!/usr/bin/env bash
# The Windows download is all a user needs: unpacked into an empty folder, its particles.exe
# starts there beside its own sprite (no DLL of the build's beside it), glows, and Escape ends it
# with status 0. Its text files have Windows' line ends (CRLF) and are otherwise the project's
# own, byte for byte: the licence, and the read-me as the build made it (README) from
# assets/windows-readme.txt.in, with its version and keys. PACKAGE is the zip.
source "$(dirname "$0")/lib.sh"

mkdir "$work/download"
(cd "$work/download" && cmake -E tar xf "$PACKAGE") || fail "cannot unpack $PACKAGE"
folder=$(echo "$work"/download/*/)
listing=$(cd "$folder" && ls | sort | tr '\n' ' ')
[ "$listing" = "LICENSE.txt README.txt particle.bmp particles.exe " ] || fail "the zip holds: $listing"

source_root="$(dirname "$0")/../.."
! grep -n '@' "$README" || fail "the read-me keeps a placeholder the build did not fill in"
for text in "README.txt $README" "LICENSE.txt $source_root/LICENSE"; do
  read -r shipped original <<<"$text"
  [ "$(grep -c $'\r$' "$folder/$shipped")" -eq "$(wc -l <"$folder/$shipped")" ] ||
    fail "$shipped has lines without CRLF"
  tr -d '\r' <"$folder/$shipped" | cmp -s - "$original" || fail "$shipped is not $original"
done

PROGRAM="$folder/particles.exe"
start_program "$folder"
wait_for_main_window
focus "$window"
wait_until 60 glowing || fail "the unpacked program shows no glowing particles"
quit_with_escape
echo "Windows package test passed"
