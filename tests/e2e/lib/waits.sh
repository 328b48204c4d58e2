# The waits of the end-to-end tests. Every budget of time is given in seconds as on this machine
# and scaled by PARTICLES_TEST_TIME_SCALE (default 1): where everything runs that many times
# slower (an emulated machine), the waits allow that many times as long. Sourced, not run.
#   scaled SECONDS             SECONDS times the scale
#   wait_until SECONDS CMD...  polls CMD until it succeeds, or fails once the scaled budget is spent
#   observe SECONDS            lets the scaled SECONDS pass: a window in which a test checks that
#                              something does not happen, or measures a rate; never a wait for a
#                              condition, which polls with wait_until
# The program the test watches, pid (none: empty), is known by its start as well as its number, so
# that a number the system has given to another process since is not taken for it:
#   watch_program PID, process_ended
# The waits on the program use the library's shoot, presented_count and fail:
#   expect_exit STATUS [SECONDS], frames_settled, picture_still, glowing

time_scale=${PARTICLES_TEST_TIME_SCALE:-1}
if ! [[ $time_scale =~ ^[0-9]*\.?[0-9]+$ ]] || [[ $time_scale =~ ^[0.]+$ ]]; then
  echo "PARTICLES_TEST_TIME_SCALE is '$time_scale', not a positive number" >&2
  exit 2
fi

scaled() { awk -v seconds="$1" -v scale="$time_scale" 'BEGIN { printf "%g", seconds * scale }'; }

now_ms() { date +%s%3N; }

# A check can take long on a loaded machine (a screenshot and its measure, a second or more): the
# verdict is the first check that passes or the first that fails having begun once the budget was
# spent, so that the program always has the whole budget, however few checks fit into it.
wait_until() {
  local deadline began
  deadline=$(($(now_ms) + $(awk -v seconds="$1" -v scale="$time_scale" 'BEGIN { printf "%d", seconds * scale * 1000 }')))
  shift
  while :; do
    began=$(now_ms)
    ! "$@" || return 0
    [ "$began" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

observe() { sleep "$(scaled "$1")"; }

pid=""
watch_program() {
  pid=$1
  program_start=$(process_start "$pid")
}
# The process's start, in clock ticks since the system's (the 22nd field; the name before it, in
# parentheses, may hold spaces).
process_start() { awk '{ sub(/.*\) /, ""); print $20 }' "/proc/$1/stat" 2>/dev/null || true; }
process_ended() { [ -z "$pid" ] || [ "$(process_start "$pid")" != "$program_start" ]; }

# expect_exit STATUS [SECONDS]: waits up to SECONDS (default 60) for the program to end and
# checks its exit status.
expect_exit() {
  wait_until "${2:-60}" process_ended || fail "the program did not end within $(scaled "${2:-60}") s"
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}

# frames_settled: no frame has been presented for a second.
frames_settled() {
  local before
  before=$(presented_count)
  observe 1
  [ "$(presented_count)" = "$before" ]
}

# glowing: the middle of a fresh screenshot, "$work/middle.png", has palette row 0's tint, that of
# every particle born since start-up. Only the middle, where they are born: the first generation,
# of all twelve rows and scattered far, fades over up to 334 passes, however slow they come.
glowing() {
  shoot "$work/cloud.png" &&
    convert "$work/cloud.png" -gravity center -crop 160x160+0+0 +repage "$work/middle.png" &&
    tint_is "$work/middle.png" 2 1
}

# picture_still: two screenshots a second apart are the same; the later is "$work/still.png".
picture_still() {
  shoot "$work/earlier.png"
  observe 1
  shoot "$work/still.png"
  ! images_differ "$work/earlier.png" "$work/still.png"
}
