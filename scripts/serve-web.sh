#!/usr/bin/env bash
# Serves the page built by scripts/build-web.sh (build-web/, or $BUILD_DIR) on 127.0.0.1, on a
# free port printed as a URL to open in a browser, until Ctrl+C. Builds it first if it is missing.
# The server is ours (scripts/lib/static-host.js): it serves as common static hosts do, gzip
# (compressed on the fly), ETag and max-age=600, so that what is seen here is what a host gives.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build-web}"
[ -f "$build_dir/index.html" ] || BUILD_DIR="$build_dir" scripts/build-web.sh >/dev/null
exec node scripts/lib/static-host.js "$build_dir"
