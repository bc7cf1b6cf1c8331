#!/usr/bin/env bash
# Installs what is missing, builds with the address and undefined-behaviour
# sanitizers, and runs every test.
#   scripts/test.sh           every test, as CI runs them
#   scripts/test.sh --quick   the unit tests only: builds no end-to-end test and
#                             runs none of those labelled e2e or long
set -euo pipefail
quick=false
if [[ ${1-} == --quick ]]; then
    quick=true
    shift
fi
if [[ $# -gt 0 ]]; then
    echo "usage: $0 [--quick]" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSPEKTROLINO_SANITIZE=ON -DSPEKTROLINO_BENCHMARKS=OFF -DSPEKTROLINO_QUICK_BUILD=ON \
    -DCMAKE_CXX_FLAGS_DEBUG="-g1" >/dev/null
if $quick; then
    cmake --build build/test --target unit_tests
else
    cmake --build build/test
fi
cd build/test
# One test more than cores: the end-to-end tests spend most of their time
# waiting for real windows and clocks.
if $quick; then
    ctest --output-on-failure -j "$(( $(nproc) + 1 ))" --label-exclude '^(e2e|long)$'
else
    ctest --output-on-failure -j "$(( $(nproc) + 1 ))"
fi
