#!/usr/bin/env bash
# The exit with sound, again and again: builds the program (build/release),
# starts a private Xvfb and a PulseAudio null sink, and then, each time in a
# fresh working directory, starts the program, opens a game, clicks the play
# field (which plays a cue), goes back and ends the program through "Ende".
# Every run must end with exit status 0 and must have reached the sound server.
#   scripts/sound-exit-loop.sh [runs]          (default: 1000)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1000}

scripts/install-deps.sh test
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPEKTROLINO_TESTS=OFF >/dev/null
cmake --build build/release
run_dir=$PWD/build/release/run

# shellcheck source=scripts/private-desktop.sh
source scripts/private-desktop.sh
start_private_desktop exit-loop

gone() {
    for _ in $(seq 100); do
        [[ -z $(screen_windows "$1") ]] && return 0
        sleep 0.1
    done
    return 1
}
reached_server() {
    for _ in $(seq 30); do
        pactl list sink-inputs 2>/dev/null | grep -q 'application.name = "Spektrolino"' && return 0
        sleep 0.1
    done
    return 1
}

# One player's way through: a game with one cue, back, and "Ende". Prints
# what went wrong, if anything.
play_once() {
    local x y sx sy gx gy
    read -r x y < <(window_at SpektrolinoStart) || { echo "the start screen did not appear"; return; }
    click $((x + 757)) $((y + 512))                        # "Start"
    read -r sx sy < <(window_at Spektrolino) || { echo "the setup screen did not appear"; return; }
    click $((sx + 757)) $((sy + 512))                      # "Ok": a game starts
    read -r gx gy < <(window_at Farbabmusterung) || { echo "the game screen did not appear"; return; }
    sleep 1.2                                              # the first reveal
    click $((gx + 35)) $((gy + 520))                       # the play field: a cue plays
    reached_server || echo "no cue reached the sound server"
    click $((gx + 757)) $((gy + 512))                      # "Zurück"
    gone Farbabmusterung || { echo "the game screen did not close"; return; }
    click $((sx + 757)) $((sy + 472))                      # "Ende"
}

failures=0
for run in $(seq "$runs"); do
    work=$(mktemp -d "$services/run-XXXXXX")
    cp "$run_dir"/*.avi "$run_dir"/*.wav "$run_dir"/*.bmp "$run_dir"/*.rtf "$work"/
    (cd "$work" && exec env TEMP="$work" "$run_dir/spektrolino" >"$work/output" 2>&1) &
    pid=$!
    problem=$(play_once)
    status=0
    for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        # Where it hangs, for the report.
        command -v gdb >/dev/null && gdb -p "$pid" -batch -ex 'thread apply all bt 25' >>"$work/output" 2>&1
        kill -9 "$pid"
        problem="${problem:+$problem; }did not end"
    fi
    wait "$pid" || status=$?
    if [[ $status -ne 0 || -n $problem ]]; then
        failures=$((failures + 1))
        echo "run $run: exit status $status${problem:+; $problem}"
        cat "$work/output"
    fi
    rm -rf "$work"
    (( run % 50 == 0 )) && echo "$run runs, $failures failed"
done
echo "$runs runs: $((runs - failures)) ended with status 0 after a cue, $failures failed"
[[ $failures -eq 0 ]]
