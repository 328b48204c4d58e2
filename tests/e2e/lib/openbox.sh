# The openbox desktop: the bare X display with the openbox window manager on it, which frames the
# program's window and hands it the focus. Sourced by lib.sh over lib/bare_x.sh, not run.

# openbox announces itself before it has finished starting, and on its first start in a fresh
# home a window mapped then may never be managed: it is ready once it has framed a test window of
# its own, and a test window it ignores is replaced by another until one is framed.
start_desktop() {
  failure_logs+=("$work/openbox.log")
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  local openbox_pid=$!
  announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  wait_until 40 announced || fail "openbox did not start"
  local probe_pid="" probe=""
  framed() {
    probe=$(xdotool search --onlyvisible --class xmessage 2>/dev/null | head -n 1) && [ -n "$probe" ] &&
      xprop -id "$probe" _NET_FRAME_EXTENTS 2>/dev/null | grep -q "="
  }
  probe_framed() {
    xmessage -geometry +0+0 "probe" &
    probe_pid=$!
    wait_until 5 framed && return 0
    kill "$probe_pid"
    wait "$probe_pid" 2>/dev/null || true
    return 1
  }
  if ! wait_until 60 probe_framed; then
    timeout "$(scaled 20)" gdb -p "$openbox_pid" -batch -ex "thread apply all bt 12" 2>/dev/null |
      grep -E "^(#|Thread)" >&2 || true
    fail "openbox framed no window"
  fi
  kill "$probe_pid"
  gone() { [ -z "$(xdotool search --onlyvisible --class xmessage 2>/dev/null)" ]; }
  wait_until 40 gone || fail "openbox's test window did not close"
}
