#!/usr/bin/env bash
# Takes the README's picture of the game screen: builds the game as the play
# command does, starts it in a private Xvfb, goes through the start and setup
# screens with xdotool as a player would and captures the game screen once
# the first pair is on show.
#   scripts/screenshot.sh [output.png]      (default docs/game-screen.png)
# SCREENSHOT_BUILD_DIR picks the build directory (default build/release),
# SCREENSHOT_DISPLAY the X display number (default the first free from 90).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
output=${1:-docs/game-screen.png}
[[ $output == /* ]] || output=$root/$output

scripts/install-deps.sh test
build=${SCREENSHOT_BUILD_DIR:-build/release}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPEKTROLINO_TESTS=OFF >/dev/null
cmake --build "$build" --target spektrolino

work=$(mktemp -d /tmp/spektrolino-screenshot-XXXXXX)
xvfb_pid=
game_pid=
# The game ends by the signal, which wait reports as a failure: no errexit here.
cleanup() {
    set +e
    for pid in $game_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

display=${SCREENSHOT_DISPLAY:-90}
if [[ -z ${SCREENSHOT_DISPLAY:-} ]]; then
    while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do
        display=$((display + 1))
    done
fi
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -S /tmp/.X11-unix/X$display ]] && break
    sleep 0.1
done
export DISPLAY=:$display

# A fresh copy of the media, and no high scores of anyone's.
cp -r "$build/run" "$work/run"
(cd "$work/run" && TEMP=$work QT_QPA_PLATFORM=xcb exec ./spektrolino) >"$work/game.log" 2>&1 &
game_pid=$!

# The top left corner of the visible window titled exactly title.
corner() {
    local id
    id=$(xdotool search --sync --onlyvisible --name "^$1\$" | tail -n 1)
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$X $Y"
}
click() {
    xdotool mousemove "$1" "$2" click 1
}

read -r x y < <(corner SpektrolinoStart)
click $((x + 757)) $((y + 512))                      # "Start"
read -r x y < <(corner Spektrolino)
click $((x + 472)) $((y + 456))                      # the first player's name
xdotool key ctrl+a type --delay 30 "Anna"
click $((x + 757)) $((y + 512))                      # "Ok"
read -r x y < <(corner Farbabmusterung)
sleep 2                                              # the first pair's reveal
mkdir -p "$(dirname "$output")"
import -window root -crop "808x601+$x+$y" +repage "$output"
echo "Wrote $output"
