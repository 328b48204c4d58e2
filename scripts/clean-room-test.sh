#!/usr/bin/env bash
# The clean-room check: the README's two commands on a clean minimal Debian, so that a package
# missing from scripts/install-deps.sh cannot hide behind one that this machine happens to have.
#  1. Makes, once, a minimal root of this machine's Debian release with debootstrap, from the
#     mirror this machine's apt already uses; it is kept in $PARTICLES_CLEAN_ROOT_CACHE
#     (default /var/cache/particles/clean-root) and reused.
#  2. Copies it afresh, clones the current commit into the copy (or, for sources unpacked from
#     an archive, with no git repository, copies them without their build folders), and inside it
#     (chroot) runs the test command, scripts/test.sh, then the run command, scripts/run.sh, on a
#     virtual display until the program's 640 x 480 window shows, then builds the Debian package
#     (scripts/package.sh).
#  3. Installs that package with apt-get into a second fresh copy, where nothing else built is,
#     and checks it there (scripts/lib/package-check.sh): started from a terminal and from its
#     desktop entry it shows its glowing window; --version; its manual page; removed, nothing of
#     it is left.
#  4. Unmounts and removes the copies, whether the check passed, failed or was interrupted.
# Prints one line of result (after the log's last lines when it fails). Needs root or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then exec sudo --preserve-env=PARTICLES_CLEAN_ROOT_CACHE "$0" "$@"; fi

started=$(date +%s)
# git and debootstrap are what this check itself uses, beside what it tests.
command -v git >/dev/null && command -v debootstrap >/dev/null || scripts/install-deps.sh test
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
cache=${PARTICLES_CLEAN_ROOT_CACHE:-/var/cache/particles/clean-root}
commit=$(git rev-parse -q --verify HEAD 2>/dev/null) || commit=""
checked=${commit:+commit ${commit:0:10}}
log=$(mktemp /tmp/particles-clean-room.XXXXXX.log)
run=""

result() {
  local elapsed=$(($(date +%s) - started))
  echo "clean room ($release, ${checked:-unpacked sources}, $((elapsed / 60)) min $((elapsed % 60)) s): $*"
}
failed() {
  echo "--- last lines of $log:"
  tail -n 40 "$log"
  result "FAILED: $*"
  exit 1
}

# The mirror apt uses for the release's main component, from apt's own configuration.
mirror_of_release() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 2>/dev/null |
    awk -v release="$release" '$2 == release && $3 == "main" { print $1; exit }'
}

make_clean_root() {
  [ -x "$cache/usr/bin/apt-get" ] && return 0
  local mirror
  mirror=$(mirror_of_release)
  [ -n "$mirror" ] || { apt-get update -q >>"$log" 2>&1; mirror=$(mirror_of_release); }
  [ -n "$mirror" ] || failed "apt has no mirror for $release main"
  echo "making a minimal $release root from $mirror" >>"$log"
  rm -rf "$cache.new"
  mkdir -p "$(dirname "$cache")"
  debootstrap --variant=minbase "$release" "$cache.new" "$mirror" >>"$log" 2>&1 ||
    failed "debootstrap could not make the root"
  rm -rf "$cache"
  mv "$cache.new" "$cache"
}

# fresh_root DIR: a copy of the clean root, with what a chroot needs mounted.
fresh_root() {
  cp -a "$cache" "$1"
  cp /etc/resolv.conf "$1/etc/resolv.conf"
  # The certificate authorities this machine's administrator added (a network that inspects TLS
  # has its own), so that npm reaches its registry from the root as from this machine; the root's
  # ca-certificates, installed with node, takes them in.
  if [ -d /usr/local/share/ca-certificates ]; then
    mkdir -p "$1/usr/local/share/ca-certificates"
    cp -r /usr/local/share/ca-certificates/. "$1/usr/local/share/ca-certificates/"
  fi
  mount -t proc proc "$1/proc"
  mount -t sysfs sys "$1/sys"
  mount -t tmpfs tmp "$1/tmp"
  mount --rbind /dev "$1/dev"
  mount --make-rslave "$1/dev"
}

unmount_and_remove() {
  [ -n "$run" ] || return 0
  local root mount
  for root in "$run"/*/; do
    root=${root%/}
    for mount in "$root/tmp" "$root/sys" "$root/proc"; do
      if mountpoint -q "$mount"; then umount "$mount"; fi
    done
    if mountpoint -q "$root/dev"; then umount -R "$root/dev"; fi
  done
  # Nothing may be left mounted under what is about to be removed.
  if grep -q " $run/" /proc/mounts; then
    echo "still mounted under $run; left in place" >&2
  else
    rm -rf "$run"
  fi
  run=""
}
trap unmount_and_remove EXIT
trap 'failed "interrupted"' INT TERM

make_clean_root
run=$(mktemp -d /var/tmp/particles-clean-room.XXXXXX)
root=$run/root
fresh_root "$root"
if [ -z "$commit" ]; then
  mkdir "$root/root/particles"
  tar -C "$PWD" --exclude='./build*' -cf - . | tar -C "$root/root/particles" -xf -
else
  git clone -q --no-hardlinks "$PWD" "$root/root/particles"
  git -C "$root/root/particles" checkout -q "$commit"
fi

# in_root ROOT COMMAND: runs COMMAND in ROOT as root, with a clean environment, into the log.
in_root() {
  chroot "$1" /usr/bin/env -i HOME=/root LANG=C.UTF-8 CI=true TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games \
    bash -c "$2" >>"$log" 2>&1
}
inside() { in_root "$root" "cd /root/particles && $1"; }

echo "== the test command, scripts/test.sh" >>"$log"
inside scripts/test.sh || failed "scripts/test.sh failed on a clean $release"

echo "== the run command, scripts/run.sh, until its window shows" >>"$log"
inside 'source scripts/lib/virtual-display.sh && on_virtual_display bash -c "
  scripts/run.sh >/tmp/run.log 2>&1 &
  program=\$!
  shown() { xwininfo -root -tree | grep -q \" 640x480+\"; }
  for _ in \$(seq 1200); do
    if shown; then kill \$program; exit 0; fi
    kill -0 \$program 2>/dev/null || break
    sleep 0.1
  done
  cat /tmp/run.log
  exit 1"' || failed "scripts/run.sh showed no 640 x 480 window on a clean $release"

echo "== the package, scripts/package.sh" >>"$log"
inside 'scripts/package.sh >/root/package-path' || failed "scripts/package.sh failed on a clean $release"
package=$root$(cat "$root/root/package-path")

echo "== the package installed on a second clean root" >>"$log"
installed=$run/installed
fresh_root "$installed"
cp "$package" "$installed/root/"
cp scripts/lib/package-check.sh "$installed/root/"
in_root "$installed" "/root/package-check.sh /root/$(basename "$package")" ||
  failed "the package did not install, run or remove cleanly on a clean $release"

result "passed: the test command, the run command's window and the package, on a clean minimal Debian"
