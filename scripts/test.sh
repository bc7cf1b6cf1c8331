#!/usr/bin/env bash
# Installs what is missing, builds with the address and undefined-behaviour
# sanitizers, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSPEKTROLINO_SANITIZE=ON -DSPEKTROLINO_BENCHMARKS=OFF -DSPEKTROLINO_QUICK_BUILD=ON \
    -DCMAKE_CXX_FLAGS_DEBUG="-g1" >/dev/null
cmake --build build/test
cd build/test
# One test more than cores: the end-to-end tests spend most of their time
# waiting for real windows and clocks.
ctest --output-on-failure -j "$(( $(nproc) + 1 ))"
