#!/usr/bin/env bash
# Builds the Debian package particles_VERSION_ARCH.deb (Release, in build-package/ or $BUILD_DIR)
# with the files where Debian's games go: the command in /usr/games, the program in
# /usr/lib/games/particles, its sprite in /usr/share/games/particles. Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package >&2
build_dir=${BUILD_DIR:-build-package}
# Debian's own build flags, with every hardening feature (fortified functions, immediate binding).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DPARTICLES_COMMAND_DIR=games -DPARTICLES_PROGRAM_DIR=lib/games/particles \
  -DPARTICLES_DATA_DIR=share/games/particles >&2
cmake --build "$build_dir" -j "$(nproc)" >&2
rm -f "$build_dir"/particles_*.deb
(cd "$build_dir" && cpack -G DEB >&2)
package=$(ls "$build_dir"/particles_*.deb)
echo "$(cd "$(dirname "$package")" && pwd)/$(basename "$package")"
