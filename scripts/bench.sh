#!/usr/bin/env bash
# Installs what is missing, builds the optimised build without sanitizers in
# build/bench, starts a private Xvfb with a black root (and a PulseAudio null
# sink, as a desktop would have a sound server), runs the benchmarks, stops
# both again and prints the results (also kept in build/bench/bench-results.txt).
#   scripts/bench.sh                  all six
#   scripts/bench.sh startup answer   some of: startup idle highscore answer instructions results
# BENCH_BUILD_DIR chooses another build directory.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

scripts/install-deps.sh
packages=(xvfb xdotool x11-utils libx11-dev pulseaudio)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [[ ${#missing[@]} -gt 0 ]]; then
    as_root=()
    [[ $(id -u) -ne 0 ]] && as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

benchmarks=("$@")
[[ ${#benchmarks[@]} -eq 0 ]] && benchmarks=(startup idle highscore answer instructions results)

# Relative to the repository unless given as an absolute path.
build=${BENCH_BUILD_DIR:-build/bench}
[[ $build == /* ]] || build=$root/$build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPEKTROLINO_SANITIZE=OFF \
    -DSPEKTROLINO_TESTS=OFF -DSPEKTROLINO_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${benchmarks[@]/#/bench_}"
bin=$build/bench

# shellcheck source=scripts/private-desktop.sh
source scripts/private-desktop.sh
start_private_desktop bench

results=$build/bench-results.txt
: >"$results"
failed=0
for name in "${benchmarks[@]}"; do
    echo "== bench_$name"
    if ! "$bin/bench_$name" 2>&1 | tee -a "$results"; then
        failed=1
    fi
    echo >>"$results"
done
echo
echo "Results (also in $results):"
cat "$results"
exit $failed
