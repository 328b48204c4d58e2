# What the benchmark scripts share. Sourced, not run: sets source_dir (the source root) and
# brings the virtual-display helpers; and
#   make_work_folder         a folder (in $work) holding the sprite, removed at exit, when the
#                            programs started in the background are killed too
# and for the CPU while inactive:
#   focus_other_window       opens another window (xmessage) and gives it the focus
#   cpu_ticks PID            the CPU time PID has used so far, in clock ticks
#   per_wall_second TICKS S  TICKS over S wall seconds, as CPU seconds per second

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$source_dir/scripts/lib/virtual-display.sh"

focus_other_window() {
  xmessage -geometry +800+600 "another window" &
  local other=""
  for _ in $(seq 100); do
    other=$(xdotool search --onlyvisible --class xmessage 2>/dev/null | head -n 1) && [ -n "$other" ] && break
    sleep 0.1
  done
  xdotool windowfocus --sync "$other"
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

per_wall_second() {
  awk -v t="$1" -v s="$2" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.4f", t / hz / s }'
}

make_work_folder() {
  work=$(mktemp -d)
  trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
  cp "$source_dir/assets/particle.bmp" "$work/"
}
