#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from the build folder, where the build
# put its sprite "particle.bmp".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
exec ./particles
