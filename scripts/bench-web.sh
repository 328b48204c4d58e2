#!/usr/bin/env bash
# Builds the page with its benchmark page (Release, in build-bench-web/) and prints the web
# figures, measured in headless Chromium: the page's own (bench/web_bench.js), then the page
# against a three.js peer page, in rounds that take turns (bench/web_peer_bench.js, three.js
# pinned by bench/web/package-lock.json). Their latest are in bench/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-bench-web scripts/build-web.sh -DPARTICLES_BENCHMARKS=ON -DBUILD_TESTING=OFF \
  >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
(cd bench/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
node bench/web_bench.js build-bench-web
echo
node bench/web_peer_bench.js build-bench-web
