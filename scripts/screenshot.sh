#!/usr/bin/env bash
# Takes the README's picture of the game screen: builds the game as the play
# command does, starts it in a private Xvfb, goes through the start and setup
# screens with xdotool as a player would and captures the game screen once
# the first pair is on show.
#   scripts/screenshot.sh [output.png]      (default docs/game-screen.png)
# SCREENSHOT_BUILD_DIR picks the build directory (default build/release),
# SCREENSHOT_LANGUAGE the game's language (default de, the README's picture).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
output=${1:-docs/game-screen.png}
[[ $output == /* ]] || output=$root/$output

scripts/install-deps.sh test
build=${SCREENSHOT_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPEKTROLINO_TESTS=OFF >/dev/null
cmake --build "$build" --target spektrolino

# shellcheck source=scripts/private-desktop.sh
source scripts/private-desktop.sh
start_private_desktop screenshot 1024x768x24
work=$services
game_pid=
# The game ends by the signal, which wait reports as a failure: no errexit here.
finish() {
    set +e
    if [[ -n $game_pid ]]; then
        kill "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
    stop_private_desktop
}
trap finish EXIT

# A fresh copy of the media, and no high scores of anyone's.
cp -r "$build/run" "$work/run"
language=${SCREENSHOT_LANGUAGE:-de}
(cd "$work/run" && TEMP=$work QT_QPA_PLATFORM=xcb LANGUAGE=$language exec ./spektrolino) >"$work/game.log" 2>&1 &
game_pid=$!

read -r x y < <(window_at SpektrolinoStart)
click $((x + 757)) $((y + 512))                      # "Start"
read -r x y < <(window_at Spektrolino)
click $((x + 472)) $((y + 456))                      # the first player's name
xdotool key ctrl+a type --delay 30 "Anna"
click $((x + 757)) $((y + 512))                      # "Ok"
read -r x y < <(window_at Farbabmusterung)
sleep 2                                              # the first pair's reveal
mkdir -p "$(dirname "$output")"
import -window root -crop "808x601+$x+$y" +repage "$output"
echo "Wrote $output"
