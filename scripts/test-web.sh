#!/usr/bin/env bash
# Installs what it needs (the run and web profiles), builds the page and its tests
# (scripts/build-web.sh) in build-web/ (or $BUILD_DIR), runs the unit tests that need no OpenGL
# under node through CTest, installs the page tests' puppeteer-core
# (npm ci, from the committed lockfile; it uses the system's Chromium and downloads no browser),
# has the Linux build (build/, or $NATIVE_BUILD_DIR) draw the same-picture test's frames on Mesa,
# and runs the page tests (tests/web/*_test.js, one file a feature): the page served on 127.0.0.1,
# driven in headless Chromium. Every file runs; the script fails when one of them did. On an
# emulated machine (qemu-user), where Chromium cannot start, one line says the page tests are
# skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run web
build_dir="${BUILD_DIR:-build-web}"

echo "== Web build"
BUILD_DIR="$build_dir" scripts/build-web.sh -DBUILD_TESTING=ON >/dev/null
echo "== Unit tests under node"
(cd "$build_dir" && ctest --output-on-failure --timeout 300 -j "$(nproc)")
source scripts/lib/arm64-emulation.sh
if reason=$(emulated_machine); then
  echo "The page's tests in headless Chromium were skipped: $reason," \
    "where Chromium cannot start its GPU process"
  exit 0
fi
echo "== The Linux build's frames on Mesa, for the page's same-picture test"
source scripts/lib/virtual-display.sh
BUILD_DIR="${NATIVE_BUILD_DIR:-build}" scripts/build.sh >/dev/null
on_virtual_display "${NATIVE_BUILD_DIR:-build}/tests/frame_reference" "$build_dir/tests/frames"
echo "== The page in headless Chromium"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
failed=0
for test in tests/web/*_test.js; do
  echo "-- $(basename "$test")"
  node "$test" "$build_dir" || failed=1
done
exit "$failed"
