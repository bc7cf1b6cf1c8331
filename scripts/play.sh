#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in its run directory,
# where it finds its media.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPEKTROLINO_TESTS=OFF >/dev/null
cmake --build build/release
cd build/release/run
exec ./spektrolino
