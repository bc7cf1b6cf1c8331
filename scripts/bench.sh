#!/usr/bin/env bash
# Installs what is missing, builds the optimised build without sanitizers in
# build/bench, starts a private Xvfb with a black root (and a PulseAudio null
# sink, as a desktop would have a sound server), runs the benchmarks, stops
# both again and prints the results (also kept in build/bench/bench-results.txt).
# Each benchmark's output also goes into its section of docs/benchmarks.md.
#   scripts/bench.sh                  all eight
#   scripts/bench.sh startup answer   some of: startup idle highscore answer instructions results measurement package
# BENCH_BUILD_DIR chooses another build directory; BENCH_DOC another page to
# write, or none.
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
[[ ${#benchmarks[@]} -eq 0 ]] && benchmarks=(startup idle highscore answer instructions results measurement package)
# The package's size is measured on the package itself, made by cpack from
# the same optimised build; the others are programs of bench/.
programs=()
for name in "${benchmarks[@]}"; do
    [[ $name == package ]] || programs+=("$name")
done

# Relative to the repository unless given as an absolute path.
build=${BENCH_BUILD_DIR:-build/bench}
[[ $build == /* ]] || build=$root/$build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPEKTROLINO_SANITIZE=OFF \
    -DSPEKTROLINO_TESTS=OFF -DSPEKTROLINO_BENCHMARKS=ON >/dev/null
targets=("${programs[@]/#/bench_}")
[[ ${#programs[@]} -lt ${#benchmarks[@]} ]] && targets+=(all)
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
bin=$build/bench

# shellcheck source=scripts/private-desktop.sh
source scripts/private-desktop.sh
start_private_desktop bench

results=$build/bench-results.txt
: >"$results"
outputs=$build/bench-output
mkdir -p "$outputs"
failed=0
# The installed size of the Debian package (as dpkg counts it, in KiB) and
# its largest file, the program, stripped as the package holds it.
measure_package() {
    local work=$build/bench-package deb installed program
    rm -rf "$work"
    (cd "$build" && cpack -G DEB -B "$work" >/dev/null) || return 1
    deb=$(find "$work" -maxdepth 1 -name 'spektrolino_*.deb' | head -n 1)
    installed=$(dpkg-deb -f "$deb" Installed-Size)
    mkdir -p "$work/unpacked" && dpkg-deb -x "$deb" "$work/unpacked"
    program=$(stat -c %s "$work/unpacked/usr/lib/games/spektrolino/spektrolino")
    echo "The Debian package, made by cpack from the optimised build:"
    printf '  Installed-Size %d KiB (%.2f MiB)   the .deb %d KiB   the program, stripped, %d KiB\n' \
        "$installed" "$(awk "BEGIN { print $installed / 1024 }")" "$(($(stat -c %s "$deb") / 1024))" "$((program / 1024))"
    local verdict=met
    ((installed > 8 * 1024)) && verdict=MISSED
    echo "  (target at most 8 MiB installed: $verdict)"
    [[ $verdict == met ]]
}

# Where and when a benchmark ran, for its section of the page.
machine=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
[[ -n $(git status --porcelain --untracked-files=no 2>/dev/null) ]] && commit+=" with changes"
heading_of() {
    printf 'Measured %s at commit %s on %s (%d cores, load %s at the start):' \
        "$(date -u +%Y-%m-%d)" "$commit" "${machine:-an unknown processor}" "$(nproc)" "$(cut -d ' ' -f 1 /proc/loadavg)"
}

declare -A headings
for name in "${benchmarks[@]}"; do
    echo "== $name"
    headings[$name]=$(heading_of)
    if [[ $name == package ]]; then
        measure_package 2>&1 | tee "$outputs/$name.txt" || failed=1
    else
        "$bin/bench_$name" 2>&1 | tee "$outputs/$name.txt" || failed=1
    fi
    cat "$outputs/$name.txt" >>"$results"
    echo >>"$results"
done
echo
echo "Results (also in $results):"
cat "$results"

page=${BENCH_DOC:-docs/benchmarks.md}
if [[ $page != none ]]; then
    for name in "${benchmarks[@]}"; do
        if [[ -s $outputs/$name.txt ]]; then
            scripts/write-bench-doc.sh "$page" "$name" "$outputs/$name.txt" "${headings[$name]}" || failed=1
        fi
    done
    echo "Written into $page."
fi
exit $failed
