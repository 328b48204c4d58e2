# Running arm64 programs on a machine of another architecture under qemu-user: the kernel hands
# them to qemu once binfmt_misc knows it, so that they can also start others (GoogleTest's death
# tests, scripts, every program in an arm64 root). Sourced by the scripts, not run.
#   enable_arm64_emulation [ENTRY]  mounts binfmt_misc where it is not (as root, or through sudo)
#                            and enables its qemu-aarch64 entry (or ENTRY, a path in binfmt_misc)
#                            where it is off or gone; where it cannot, says why in one line on
#                            standard output and returns 1
#   arm64_step WHAT COMMAND...  runs COMMAND, which starts arm64 programs, with the hand-off
#                            enabled before it and watched while it runs, and shows its output
#                            when it ends; where the hand-off went away while it ran and it
#                            failed, one line says so instead of the output (whose "Exec format
#                            error" lines are then the machine's doing, not the program's); an
#                            entry found gone before a step but the first is enabled again with a
#                            line that says so. Returns COMMAND's status. The entry watched:
#                            $arm64_handoff_entry
#   emulation_time_scale ARCH  how many times as long the tests' waits allow for a program of ARCH
#                            here (PARTICLES_TEST_TIME_SCALE): 20 under qemu, which runs arm64
#                            programs some 17 times slower than this machine's own; 1 natively
#   emulated_machine         where this machine is itself such an emulation (an arm64 root on
#                            another architecture: qemu-user shows arm64 to its programs, but
#                            /proc/cpuinfo is still the host's, whose x86 CPUs have a vendor_id),
#                            says so in one line on standard output; returns 1 elsewhere

# binfmt_misc's entry for arm64 programs. Anything on the machine may remove it or turn it off
# while a step runs (a package of qemu or binfmt-support installed or removed, another root's
# check), so every step checks it.
arm64_handoff_entry=/proc/sys/fs/binfmt_misc/qemu-aarch64

# arm64_handoff_works [ENTRY]: whether the entry is there and enabled.
arm64_handoff_works() { grep -qx enabled "${1:-$arm64_handoff_entry}" 2>/dev/null; }

enable_arm64_emulation() {
  local entry=${1:-$arm64_handoff_entry} as_root=()
  local binfmt name
  binfmt=$(dirname "$entry")
  name=$(basename "$entry")
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  [ "$(dpkg --print-architecture)" != arm64 ] || return 0
  arm64_handoff_works "$entry" && return 0
  if [ ! -e "$binfmt/status" ] && ! "${as_root[@]}" mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null; then
    echo "binfmt_misc cannot be mounted here (a container without the privilege?)"
    return 1
  fi
  # Turned off: turned on again; gone: made again from the entry binfmt-support keeps.
  if [ -e "$entry" ]; then
    echo 1 | "${as_root[@]}" tee "$entry" >/dev/null 2>&1 || true
  else
    "${as_root[@]}" update-binfmts --enable "$name" >/dev/null 2>&1 || true
  fi
  if ! arm64_handoff_works "$entry"; then
    echo "binfmt_misc does not hand arm64 programs to qemu-aarch64 (the entry $name is missing or off, and could not be enabled)"
    return 1
  fi
}

# watch_arm64_handoff FLAG ENTRY STOP: until the file STOP exists, creates the file FLAG whenever
# ENTRY is not enabled. It looks five times a second: a hand-off gone and back within that may be
# missed, but a step that failed for it finds it gone at its end as well. It is stopped by the
# file, not killed: a signal that came before the background shell had let go of its parent's
# traps would run them there (a check's clean-up, twice).
watch_arm64_handoff() {
  until [ -e "$3" ]; do
    arm64_handoff_works "$2" || : >"$1"
    sleep 0.2
  done
}

arm64_step() {
  local what=$1 entry=$arm64_handoff_entry reason output watcher status=0
  shift
  if ! arm64_handoff_works "$entry" && [ -n "${arm64_steps_begun:-}" ]; then
    echo "binfmt_misc's entry $(basename "$entry") had gone or been turned off since the last arm64 step: enabled again before $what"
  fi
  arm64_steps_begun=1
  reason=$(enable_arm64_emulation "$entry") || { echo "$what could not run: $reason"; return 1; }
  output=$(mktemp)
  watch_arm64_handoff "$output.gone" "$entry" "$output.done" &
  watcher=$!
  "$@" >"$output" 2>&1 || status=$?
  : >"$output.done"
  wait "$watcher" || true
  if [ "$status" -ne 0 ] && { [ -e "$output.gone" ] || ! arm64_handoff_works "$entry"; }; then
    echo "$what failed because binfmt_misc's entry $(basename "$entry") went away while it ran (removed or turned off by something else on this machine), so arm64 programs could not start: run it again"
  else
    cat "$output"
  fi
  rm -f "$output" "$output.gone" "$output.done"
  return "$status"
}

emulation_time_scale() {
  if [ "$1" = "$(dpkg --print-architecture)" ]; then echo 1; else echo 20; fi
}

emulated_machine() {
  [ "$(uname -m)" = aarch64 ] && grep -q '^vendor_id' /proc/cpuinfo || return 1
  echo "this arm64 machine is qemu-user on $(grep -m 1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
}
