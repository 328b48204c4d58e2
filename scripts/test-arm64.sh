#!/usr/bin/env bash
# The arm64 program's end-to-end tests under qemu-user, outside the test command: cross-builds it
# with its unit and OpenGL tests (scripts/build-arm64.sh, in build-arm64/ or $BUILD_DIR), then runs
# every end-to-end test of the Linux program against the arm64 program on virtual displays. qemu
# runs it about 17 times slower than this machine runs its own, so every wait of the tests allows
# PARTICLES_TEST_TIME_SCALE times as long (by default 20, as scripts/lib/arm64-emulation.sh
# gives it), and so does each test's limit, as the build is configured with that scale. Their
# output shows when they end (scripts/lib/arm64-emulation.sh's arm64_step).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/arm64-emulation.sh
build_dir=${BUILD_DIR:-build-arm64}
PARTICLES_TEST_TIME_SCALE=${PARTICLES_TEST_TIME_SCALE:-$(emulation_time_scale arm64)} BUILD_DIR=$build_dir scripts/build-arm64.sh
if ! reason=$(enable_arm64_emulation); then
  echo "The arm64 end-to-end tests were skipped: $reason"
  exit 0
fi
echo "== arm64 end-to-end tests under qemu"
end_to_end_tests() { (cd "$build_dir" && ctest -L e2e --output-on-failure -j "$(nproc)"); }
arm64_step "the arm64 end-to-end tests" end_to_end_tests
