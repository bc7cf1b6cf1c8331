#!/usr/bin/env bash
# Installs what is missing, builds the optimised program in build/package and
# makes the Debian package there: build/package/spektrolino_<version>_<arch>.deb.
# Works as root or as a user with sudo (only the build's packages need it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPEKTROLINO_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(find "$build" -maxdepth 1 -name 'spektrolino_*.deb' -newer "$build/CPackConfig.cmake" | head -n 1)
echo "Made $deb"
echo "Install it with: sudo apt install ./$deb   (as root: apt install ./$deb)"
