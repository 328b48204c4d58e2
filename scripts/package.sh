#!/usr/bin/env bash
# Builds the Debian package particles_VERSION_ARCH.deb (Release, in build-package/ or $BUILD_DIR)
# with the files where Debian's games go: the command in /usr/games, the program in
# /usr/lib/games/particles, its sprite in /usr/share/games/particles. Prints the package's path.
# With PACKAGE_ARCH set to another Debian architecture than this machine's (arm64), cross-builds it with
# the toolchain file cmake/TRIPLE.cmake (cmake/aarch64-linux-gnu.cmake); the architecture's
# development packages must be installed (scripts/build-arm64.sh sees to that).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package >&2
build_dir=${BUILD_DIR:-build-package}
# Debian's own build flags for the package's architecture, with every hardening feature
# (fortified functions, immediate binding); dpkg-shlibdeps reads the architecture too.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_HOST_ARCH=${PACKAGE_ARCH:-$(dpkg --print-architecture)}
cross=()
if [ "$DEB_HOST_ARCH" != "$(dpkg --print-architecture)" ]; then
  cross=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/$(dpkg-architecture -a "$DEB_HOST_ARCH" -q DEB_HOST_MULTIARCH 2>/dev/null).cmake")
fi
cmake -S . -B "$build_dir" "${cross[@]}" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DPARTICLES_COMMAND_DIR=games -DPARTICLES_PROGRAM_DIR=lib/games/particles \
  -DPARTICLES_DATA_DIR=share/games/particles >&2
cmake --build "$build_dir" -j "$(nproc)" >&2
rm -f "$build_dir"/particles_*.deb
(cd "$build_dir" && cpack -G DEB >&2)
package=$(ls "$build_dir"/particles_*.deb)
echo "$(cd "$(dirname "$package")" && pwd)/$(basename "$package")"
