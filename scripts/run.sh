#!/usr/bin/env bash
# Installs what building and running need (and nothing of the tests), builds the program, and
# starts it from the build folder, where the build put its sprite "particle.bmp".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
scripts/build.sh -DBUILD_TESTING=OFF
cd build
exec ./particles
