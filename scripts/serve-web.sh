#!/usr/bin/env bash
# Serves the page built by scripts/build-web.sh (build-web/, or $BUILD_DIR) on 127.0.0.1, on a
# free port printed as a URL to open in a browser, until Ctrl+C. Builds it first if it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build-web}"
[ -f "$build_dir/index.html" ] || BUILD_DIR="$build_dir" scripts/build-web.sh >/dev/null
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
echo "Serving the page at http://127.0.0.1:$port/ (Ctrl+C ends it)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build_dir"
