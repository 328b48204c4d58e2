#!/usr/bin/env bash
# Installs the Debian packages one purpose of this project needs, skipping those present. Each
# list is complete for a clean minimal Debian 12 (debootstrap --variant=minbase), which the
# clean-room check (scripts/clean-room-test.sh) proves. Works as root, or through sudo.
# Usage: install-deps.sh PROFILE...
#   run       building the program and running it (scripts/run.sh)
#   package   run, and making the Debian package (scripts/package.sh)
#   windows   the Windows program's cross build and its tests under Wine (amd64 only)
#   web       the web page's build and its tests in headless Chromium
#   arm64     the 64-bit ARM cross build and its tests under qemu (on another architecture only)
#   test      everything the test command (scripts/test.sh) runs on this machine: package, the
#             test tools, and windows, web and arm64 where they can run here
set -euo pipefail

machine=$(dpkg --print-architecture)

run_packages=(
  cmake g++ make pkg-config
  libsdl2-dev libgl-dev libglu1-mesa-dev
  # Xlib's error handlers: an X error about a window already gone must not end the program.
  libx11-dev
  # libwayland-client: a compositor that goes away must end the program as a lost X display does;
  # libdecor's plugin folder: without a plugin, SDL is kept from libdecor and its two lines.
  libwayland-dev libdecor-0-dev
  # The icon: its generator writes PNG; ImageMagick scales it to the installed sizes, the
  # window's own icon and the Windows icon. The tests take screenshots and read pixels with it.
  libpng-dev imagemagick
  # Mesa's OpenGL drivers, llvmpipe among them: the program's renderer where there is no GPU.
  libgl1-mesa-dri
  # SDL's X11 message boxes draw with X core fonts; without them no box can be shown.
  xfonts-base
)
package_packages=(
  # dpkg-shlibdeps computes the package's dependencies; dpkg-buildflags gives Debian's flags.
  dpkg-dev
)
test_packages=(
  libgtest-dev libbenchmark-dev
  # The fuzzer of the sprite loader (libFuzzer comes with clang's runtime).
  clang libclang-rt-dev
  # A virtual X display for the tests.
  xvfb
  # Driving and watching the real program: key events, window queries (xwininfo, xprop,
  # xmessage as the other window).
  xdotool x11-utils
  # The desktop's scale on X11, set in the X resource database with xrdb as desktops publish it.
  x11-xserver-utils
  # The desktops users have: a window manager and its close request, and a Wayland compositor.
  openbox wmctrl weston
  # openbox titles windows with an outline font; with none installed it manages no window.
  fonts-dejavu-core
  # Where an end-to-end test fails, the program's stack is printed; the soak reads its settings.
  gdb
  # The clean roots of the clean-room check and the package check, and git to put the current
  # commit in them.
  debootstrap git
  # lintian, desktop-file-validate and appstreamcli check the package, its desktop entry and
  # metadata.
  lintian desktop-file-utils appstream
)
windows_packages=(
  # The cross compiler, GoogleTest's sources to cross-build the tests with, and Wine (64-bit) to
  # run both.
  g++-mingw-w64-x86-64 googletest wine wine64
  # Its icon is packed from the scaled images (imagemagick, above) by icotool, and its resources
  # read back by wrestool (icoutils); its installer is built by wixl (an MSI); the test of its
  # console answers runs a console in tmux; msiinfo (msitools) reads the installer's tables back.
  icoutils wixl tmux msitools
  # Its end-to-end tests under Wine: a virtual X display, key events and window queries (xwininfo,
  # xprop, xmessage as the other window), as the Linux tests' (test, below) have them.
  xvfb xdotool x11-utils
)
web_packages=(
  # Emscripten (with its LLVM, binaryen and node), the headless browser its tests drive, and node
  # for the page tests' driver (npm is added below where none is present).
  emscripten chromium nodejs
  # The same-picture test's frames, drawn by the Linux build of the tests on a virtual X display.
  libgtest-dev xvfb
)
arm64_packages=(
  # The cross compiler and the arm64 libraries the program and its tests link, beside this
  # machine's own (multiarch); GoogleTest's sources to cross-build the tests with.
  crossbuild-essential-arm64 googletest
  libsdl2-dev:arm64 libgl-dev:arm64 libglu1-mesa-dev:arm64 libx11-dev:arm64 libpng-dev:arm64
  libwayland-dev:arm64 libdecor-0-dev:arm64
  # Running them: qemu-user, the kernel's hand-off of arm64 programs to it (binfmt_misc), and
  # arm64 Mesa for their OpenGL, on a virtual X display.
  qemu-user-static binfmt-support libgl1-mesa-dri:arm64 xvfb
)

# can_run PROFILE: whether PROFILE's programs can run on this machine; if not, says why once.
can_run() {
  case $1 in
    windows) [ "$machine" = amd64 ] || { echo "Windows toolchain left out: Wine here cannot run x86-64 programs on $machine"; return 1; } ;;
    arm64) [ "$machine" != arm64 ] || { echo "arm64 cross toolchain left out: this machine is arm64"; return 1; } ;;
  esac
}

packages=()
add_profile() {
  case $1 in
    run) packages+=("${run_packages[@]}") ;;
    package) packages+=("${run_packages[@]}" "${package_packages[@]}") ;;
    windows | web | arm64)
      can_run "$1" || return 0
      local list="$1_packages[@]"
      packages+=("${!list}")
      ;;
    test)
      add_profile package
      packages+=("${test_packages[@]}")
      add_profile windows
      add_profile web
      add_profile arm64
      ;;
    *)
      echo "install-deps.sh: no profile '$1' (run, package, windows, web, arm64, test)" >&2
      exit 2
      ;;
  esac
}
[ $# -gt 0 ] || { echo "usage: install-deps.sh PROFILE... (run, package, windows, web, arm64, test)" >&2; exit 2; }
for profile in "$@"; do add_profile "$profile"; done
# A node from outside Debian (NodeSource's nodejs) brings its own npm, which Debian's npm package
# conflicts with: Debian's is installed only where no npm exists.
if [[ " ${packages[*]} " == *" nodejs "* ]] && ! command -v npm >/dev/null; then
  packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
# The arm64 libraries come from the same archive as this machine's, once apt knows the
# architecture (and an arm64 copy of a library must match this machine's version).
if [[ " ${missing[*]} " == *":arm64 "* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${as_root[@]}" dpkg --add-architecture arm64
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
