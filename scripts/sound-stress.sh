#!/usr/bin/env bash
# The sound stack under a quick player: builds bench/stress_sound twice, once
# optimised and once with the address and undefined-behaviour sanitizers,
# starts a private PulseAudio null sink and runs each build several times:
# 10,000 cues, a new one every 0 to 30 ms, each cutting off the one before.
# Every run must end with status 0.
#   scripts/sound-stress.sh [runs [cues]]      (default: 5 runs of 10000 cues)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
cues=${2:-10000}

scripts/install-deps.sh test
declare -A flags=(
    [plain]="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPEKTROLINO_SANITIZE=OFF"
    [sanitized]="-DCMAKE_BUILD_TYPE=Debug -DSPEKTROLINO_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1"
)
for kind in plain sanitized; do
    # shellcheck disable=SC2086
    cmake -S . -B "build/stress-$kind" -G Ninja ${flags[$kind]} -DSPEKTROLINO_TESTS=OFF \
        -DSPEKTROLINO_BENCHMARKS=ON >/dev/null
    cmake --build "build/stress-$kind" --target stress_sound
done

services=$(mktemp -d /tmp/spektrolino-stress-XXXXXX)
trap 'tests/fixtures/pulse.sh stop "$services/pulse" >/dev/null 2>&1; rm -rf "$services"' EXIT
tests/fixtures/pulse.sh start "$services/pulse"
export XDG_RUNTIME_DIR=$services/pulse PULSE_SERVER=unix:$services/pulse/pulse/native
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0

failed=0
for kind in plain sanitized; do
    for run in $(seq "$runs"); do
        printf '%-9s run %d: ' "$kind" "$run"
        status=0
        "build/stress-$kind/bench/stress_sound" "$cues" "$run" >"$services/out" 2>&1 || status=$?
        echo "status $status; $(tail -n 1 "$services/out")"
        if [[ $status -ne 0 ]]; then
            failed=1
            cat "$services/out"
        fi
    done
done
exit $failed
