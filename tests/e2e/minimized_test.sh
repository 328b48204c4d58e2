#!/usr/bin/env bash
# Windows: a minimized window draws nothing and the program sleeps, whether another window took
# the activation or the minimized window kept it; restored, the window shows the cloud again.
# The window is minimized and restored from another process, as the taskbar does it.
source "$(dirname "$0")/lib.sh"

start_program "$(sprite_folder)"
wait_for_main_window
focus "$window"
cloud_shown() { shoot "$work/cloud.png" && shows_cloud "$work/cloud.png"; }
wait_until 60 cloud_shown || fail "no cloud before minimizing"

# show_window MODE: minimizes or restores the window; prints whether it is active afterwards.
show_window() { WINEDEBUG=-all wine "$SHOW_WINDOW" "$1" | tr -d '\r'; }

# Minimized while active it stays active; minimized once another window has the focus it is not.
for mode in minimize-active minimize; do
  expected=active
  if [ "$mode" = minimize ]; then
    expected=inactive
    open_other_window -geometry +800+600
    focus "$other"
  fi
  activation=$(show_window "$mode")
  [ "$activation" = "$expected" ] || fail "$mode: the minimized window is $activation, expected $expected"
  share=$(cpu_share 3)
  awk -v s="$share" 'BEGIN { exit !(s < 0.05) }' || fail "$mode: the minimized program used $share CPU seconds a second"
  echo "$mode: CPU while minimized $share s/s"

  [ "$(show_window restore)" = active ] || fail "$mode: the restored window is not active"
  wait_until 40 cloud_shown || fail "$mode: the restored window shows no cloud"
  ! process_ended || fail "$mode: the program ended"
  [ -z "${other_pid:-}" ] || kill "$other_pid"
done
quit_with_escape
echo "minimized test passed"
