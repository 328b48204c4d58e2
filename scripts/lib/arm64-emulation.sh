# Running arm64 programs on a machine of another architecture under qemu-user: the kernel hands
# them to qemu once binfmt_misc knows it, so that they can also start others (GoogleTest's death
# tests, scripts, every program in an arm64 root). Sourced by the scripts, not run.
#   enable_arm64_emulation   mounts binfmt_misc where it is not (as root, or through sudo) and
#                            enables qemu-aarch64; where it cannot, says why in one line on
#                            standard output and returns 1
#   emulation_time_scale ARCH  how many times as long the tests' waits allow for a program of ARCH
#                            here (PARTICLES_TEST_TIME_SCALE): 20 under qemu, which runs arm64
#                            programs some 17 times slower than this machine's own; 1 natively
#   emulated_machine         where this machine is itself such an emulation (an arm64 root on
#                            another architecture: qemu-user shows arm64 to its programs, but
#                            /proc/cpuinfo is still the host's, whose x86 CPUs have a vendor_id),
#                            says so in one line on standard output; returns 1 elsewhere

enable_arm64_emulation() {
  local binfmt=/proc/sys/fs/binfmt_misc as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  [ "$(dpkg --print-architecture)" != arm64 ] || return 0
  if [ ! -e "$binfmt/status" ] && ! "${as_root[@]}" mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null; then
    echo "binfmt_misc cannot be mounted here (a container without the privilege?)"
    return 1
  fi
  [ -e "$binfmt/qemu-aarch64" ] || "${as_root[@]}" update-binfmts --enable qemu-aarch64 >/dev/null 2>&1 || true
  if ! grep -qx enabled "$binfmt/qemu-aarch64" 2>/dev/null; then
    echo "binfmt_misc does not hand arm64 programs to qemu-aarch64 (qemu-user-static's entry is missing or off)"
    return 1
  fi
}

emulation_time_scale() {
  if [ "$1" = "$(dpkg --print-architecture)" ]; then echo 1; else echo 20; fi
}

emulated_machine() {
  [ "$(uname -m)" = aarch64 ] && grep -q '^vendor_id' /proc/cpuinfo || return 1
  echo "this arm64 machine is qemu-user on $(grep -m 1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
}
