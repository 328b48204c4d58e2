#!/usr/bin/env bash
# Installs the Debian packages this project needs to build, run and test, skipping those present.
# The list is complete for a clean minimal Debian 12 (debootstrap --variant=minbase), which the
# clean-room check (scripts/clean-room-test.sh) proves. Works as root, or through sudo.
set -euo pipefail

packages=(
  # Building.
  cmake g++ make pkg-config
  libsdl2-dev libgl-dev libglu1-mesa-dev
  # Xlib's error handlers: an X error about a window already gone must not end the program.
  libx11-dev
  libgtest-dev libbenchmark-dev
  # The icon: its generator writes PNG; ImageMagick scales it to the installed sizes, the
  # window's own icon and the Windows icon. The tests take screenshots and read pixels with it.
  libpng-dev imagemagick
  # Mesa's OpenGL drivers, llvmpipe among them: the program's renderer where there is no GPU.
  libgl1-mesa-dri
  # The fuzzer of the sprite loader (libFuzzer comes with clang's runtime).
  clang libclang-rt-dev
  # A virtual X display for the tests; xauth for xvfb-run's access cookie.
  xvfb xauth
  # SDL's X11 message boxes draw with X core fonts; without them no box can be shown.
  xfonts-base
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
  # The clean-room check: a minimal Debian root, and git to put the current commit in it.
  debootstrap git
  # The Debian package: dpkg-shlibdeps computes its dependencies; lintian, desktop-file-validate
  # and appstreamcli check it and its desktop entry and metadata.
  dpkg-dev lintian desktop-file-utils appstream
  # The Windows program: the cross compiler, GoogleTest's sources to cross-build the tests with,
  # and Wine (64-bit) to run both.
  g++-mingw-w64-x86-64 googletest wine wine64
  # Its icon is packed from the scaled images (imagemagick, above) by icotool, and its resources
  # read back by wrestool (icoutils); its installer is built by wixl (an MSI); the test of its
  # console answers runs a console in tmux.
  icoutils wixl tmux
  # The web page: Emscripten (with its LLVM, binaryen and node), the headless browser its tests
  # drive, and node for the page tests' driver (npm is added below where none is present).
  emscripten chromium nodejs
)
# A node from outside Debian (NodeSource's nodejs) brings its own npm, which Debian's npm package
# conflicts with: Debian's is installed only where no npm exists.
if ! command -v npm >/dev/null; then
  packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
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
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
