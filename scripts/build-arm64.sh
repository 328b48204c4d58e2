#!/usr/bin/env bash
# Cross-builds the program for 64-bit ARM Linux (Raspberry Pi 4 and 5, ARM laptops) with Debian's
# crossbuild-essential-arm64 and the arm64 libraries beside this machine's (multiarch;
# cmake/aarch64-linux-gnu.cmake), with its tests, in build-arm64/ (or $BUILD_DIR); makes its
# Debian package particles_VERSION_arm64.deb in BUILD_DIR-package/ (scripts/package.sh); and runs
# the unit and OpenGL tests under qemu-user on a virtual display, their output shown when they end
# (scripts/lib/arm64-emulation.sh's arm64_step). Where the kernel cannot hand arm64 programs to
# qemu (binfmt_misc), one line says that the tests were skipped and why.
# Extra arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/virtual-display.sh
source scripts/lib/arm64-emulation.sh
scripts/install-deps.sh package arm64
build_dir=${BUILD_DIR:-build-arm64}

echo "== arm64 build"
cmake -S . -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
echo "== arm64 package"
package=$(PACKAGE_ARCH=arm64 BUILD_DIR="$build_dir-package" scripts/package.sh)
echo "Built $package"
echo "== arm64 unit and OpenGL tests under qemu"
unit_tests() {
  (cd "$build_dir" && on_virtual_display ctest -L unit --output-on-failure --timeout 300 -j "$(nproc)")
}
if reason=$(enable_arm64_emulation); then
  arm64_step "the arm64 unit and OpenGL tests" unit_tests
else
  echo "The arm64 tests were skipped: $reason"
fi
