# Clean minimal Debian roots, for the checks that must see only what a fresh system has: made once
# with debootstrap from the mirror this machine's apt uses and kept, then copied afresh for each
# use. Sourced by the scripts, not run; as root. Each function's output goes where the caller's
# does.
#   clean_root_cache [ARCH]       where the root for ARCH (default this machine's) is kept:
#                                 $PARTICLES_CLEAN_ROOT_CACHE (default /var/cache/particles/clean-root),
#                                 with -ARCH added for another architecture
#   make_clean_root CACHE [ARCH]  makes CACHE once: a minimal root of this machine's Debian release
#                                 for ARCH (default this machine's; another architecture's second
#                                 stage runs under qemu-user, through binfmt_misc)
#   fresh_root CACHE DIR          makes DIR a copy of CACHE with /proc, /sys, /dev and a /tmp mounted
#   kill_programs_in DIR          ends every process whose root is DIR
#   remove_root DIR               ends what still runs in DIR, unmounts what fresh_root mounted
#                                 and removes DIR
#   in_root DIR COMMAND           runs the shell COMMAND in DIR as root, with a clean environment

clean_root_release=$(. /etc/os-release && echo "$VERSION_CODENAME")

clean_root_cache() {
  local base=${PARTICLES_CLEAN_ROOT_CACHE:-/var/cache/particles/clean-root}
  if [ "${1:-$(dpkg --print-architecture)}" = "$(dpkg --print-architecture)" ]; then
    echo "$base"
  else
    echo "$base-$1"
  fi
}

# The mirror apt uses for the release's main component, from apt's own configuration.
mirror_of_release() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 2>/dev/null |
    awk -v release="$clean_root_release" '$2 == release && $3 == "main" { print $1; exit }'
}

make_clean_root() {
  local cache=$1 arch=${2:-$(dpkg --print-architecture)} mirror
  [ -x "$cache/usr/bin/apt-get" ] && return 0
  mirror=$(mirror_of_release)
  [ -n "$mirror" ] || { apt-get update -q; mirror=$(mirror_of_release); }
  [ -n "$mirror" ] || { echo "apt has no mirror for $clean_root_release main" >&2; return 1; }
  echo "making a minimal $clean_root_release $arch root from $mirror"
  rm -rf "$cache.new"
  mkdir -p "$(dirname "$cache")"
  if [ "$arch" = "$(dpkg --print-architecture)" ]; then
    debootstrap --variant=minbase "$clean_root_release" "$cache.new" "$mirror" || return 1
  else
    debootstrap --arch="$arch" --foreign --variant=minbase "$clean_root_release" "$cache.new" "$mirror" &&
      chroot "$cache.new" /debootstrap/debootstrap --second-stage || return 1
  fi
  rm -rf "$cache"
  mv "$cache.new" "$cache"
}

fresh_root() {
  local cache=$1 root=$2
  cp -a "$cache" "$root"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # The certificate authorities this machine's administrator added (a network that inspects TLS
  # has its own), so that npm reaches its registry from the root as from this machine; the root's
  # ca-certificates, installed with node, takes them in.
  if [ -d /usr/local/share/ca-certificates ]; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
  fi
  mount -t proc proc "$root/proc"
  mount -t sysfs sys "$root/sys"
  mount -t tmpfs tmp "$root/tmp"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
}

kill_programs_in() {
  local process
  for process in /proc/[0-9]*; do
    [ "$(readlink "$process/root" 2>/dev/null)" != "$1" ] || kill -9 "${process#/proc/}" 2>/dev/null || true
  done
}

remove_root() {
  local root=$1 mount
  [ -d "$root" ] || return 0
  # What still runs in the root (a program a check gave up on) would keep its mounts busy.
  kill_programs_in "$root"
  # Recursively: a check inside may have mounted more (binfmt_misc on the root's /proc).
  for mount in "$root/tmp" "$root/sys" "$root/proc" "$root/dev"; do
    if mountpoint -q "$mount"; then umount -R "$mount"; fi
  done
  # Nothing may be left mounted under what is about to be removed.
  if grep -q " $root/" /proc/mounts; then
    echo "still mounted under $root; left in place" >&2
    return 1
  fi
  rm -rf "$root"
}

in_root() {
  chroot "$1" /usr/bin/env -i HOME=/root LANG=C.UTF-8 CI=true TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games \
    bash -c "$2"
}
