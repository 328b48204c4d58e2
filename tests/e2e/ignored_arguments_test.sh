#!/usr/bin/env bash
# Arguments the program does not take (a file dropped onto it, a mistyped option) change nothing:
# one line on standard error says they are ignored, the window opens at its size and glows, and
# Escape ends the program with status 0.
source "$(dirname "$0")/lib.sh"

program_arguments=(dropped-file.bmp --bogus)
start_program "$(sprite_folder)"
wait_for_main_window
geometry=$(xwininfo -id "$window")
grep -q "Width: 640$" <<<"$geometry" && grep -q "Height: 480$" <<<"$geometry" ||
  fail "with arguments the client area is not 640 x 480: $geometry"
focus "$window"
wait_until 60 glowing || fail "with arguments the window shows no glowing particles"
quit_with_escape
# The program's own lines (the OpenGL probe adds its own on Linux).
said=$(tr -d '\r' <"$work/stderr" | grep '^particles' || true)
[ "$said" = "particles: arguments ignored (it takes none but --help and --version)" ] ||
  fail "standard error did not say, in one line, that the arguments are ignored: $said"
echo "ignored arguments test passed"
