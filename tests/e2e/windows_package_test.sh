#!/usr/bin/env bash
# The Windows download is all a user needs: unpacked into an empty folder, its particles.exe
# starts there beside its own sprite (no DLL of the build's beside it), glows, and Escape ends it
# with status 0. PACKAGE is the zip.
source "$(dirname "$0")/lib.sh"

mkdir "$work/download"
(cd "$work/download" && cmake -E tar xf "$PACKAGE") || fail "cannot unpack $PACKAGE"
folder=$(echo "$work"/download/*/)
listing=$(cd "$folder" && ls | sort | tr '\n' ' ')
[ "$listing" = "LICENSE.txt README.txt particle.bmp particles.exe " ] || fail "the zip holds: $listing"

PROGRAM="$folder/particles.exe"
start_program "$folder"
wait_for_main_window
focus "$window"
glowing() { shoot "$work/cloud.png"; tint_is "$work/cloud.png" 2 1; }
wait_until 15 glowing || fail "the unpacked program shows no glowing particles"
quit_with_escape
echo "Windows package test passed"
