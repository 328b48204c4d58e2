#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest on a virtual X display
# (Xvfb with Mesa's software OpenGL; the end-to-end tests start displays of their own). Then the
# unit, OpenGL and end-to-end tests again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (where a clean close must leave no leak, wherever the leak check
# can run; not on an emulated machine, where that build cannot draw, nor in the clean room),
# a one-minute run of the sprite loader's fuzzer from its seed corpus, the Windows program's
# tests under Wine (on amd64), the web page's tests under node and in headless Chromium, and, on
# another architecture than arm64, the arm64 cross build with its unit and OpenGL tests under
# qemu and its package checked in a clean arm64 root.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/virtual-display.sh
scripts/install-deps.sh test

echo "== Build and all tests"
scripts/build.sh -DBUILD_TESTING=ON
(cd build && on_virtual_display ctest --output-on-failure --timeout 300 -j "$(nproc)")

source scripts/lib/arm64-emulation.sh
source scripts/lib/leak-check.sh
leak_check=ON
if ! reason=$(leak_check_works); then
  echo "The fuzzer and the sanitizer build run without their leak check: $reason"
  leak_check=OFF
  export ASAN_OPTIONS=detect_leaks=0
fi

echo "== Fuzzing the sprite loader for a minute"
scripts/fuzz.sh 60

echo "== Unit, OpenGL and end-to-end tests under AddressSanitizer and UndefinedBehaviorSanitizer"
if reason=$(emulated_machine); then
  # Under qemu-user, Mesa's llvmpipe places the code it compiles where the sanitizer's shadow
  # memory does not reach: every test that draws dies of SEGV in the sanitizer's own memcpy.
  echo "The sanitizer build's tests were skipped: $reason, where AddressSanitizer cannot run OpenGL"
elif [ -n "${PARTICLES_IN_CLEAN_ROOM:-}" ]; then
  # The sanitizer build needs no package that the build above did not bring, and its tests would
  # add a fifth of the clean room's time: the test command outside it runs them.
  echo "The sanitizer build's tests were skipped in the clean room: the test command outside it runs them"
else
  BUILD_DIR=build-sanitize scripts/build.sh -DPARTICLES_SANITIZE=ON -DPARTICLES_LEAK_CHECK=$leak_check
  (cd build-sanitize && on_virtual_display ctest -L "unit|e2e" --output-on-failure --timeout 300 -j "$(nproc)")
fi

machine=$(dpkg --print-architecture)
echo "== The Windows program and its tests under Wine"
if [ "$machine" = amd64 ]; then
  scripts/test-windows.sh
else
  echo "The Windows program's tests were skipped: Wine on $machine cannot run x86-64 programs"
fi

echo "== The web page and its tests under node and in headless Chromium"
scripts/test-web.sh

echo "== The 64-bit ARM program: cross build, its tests under qemu, its package in a clean root"
if [ "$machine" = arm64 ]; then
  echo "This machine is arm64: the build and the tests above are the arm64 ones"
else
  scripts/build-arm64.sh
  if [ -n "${PARTICLES_IN_CLEAN_ROOM:-}" ]; then
    # The clean room proves what the install steps bring; the package itself is the same one the
    # test command outside it checks, and a clean arm64 root under qemu would double CI's time.
    echo "The arm64 package check was skipped in the clean room: the test command outside it checks it"
  else
    scripts/lib/package-check.sh build-arm64-package/particles_1.0_arm64.deb
  fi
fi
