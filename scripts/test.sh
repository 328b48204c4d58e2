#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest on a virtual X display
# (Xvfb with Mesa's software OpenGL); the end-to-end tests start displays of their own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
xvfb-run -a -s "-noreset -screen 0 1024x768x24" \
  ctest --output-on-failure --timeout 300 -j "$(nproc)"
