# Sourced by the scripts that drive the real program: a private desktop for
# it, an Xvfb (1280x1024x24 unless given, black root, the first free display
# from :90) and a PulseAudio null sink, both stopped again when the script
# exits (a script with more to clean up calls stop_private_desktop from its
# own exit trap); and the two moves a player makes there.
#   start_private_desktop NAME [SCREEN]   sets DISPLAY, PULSE_SERVER and $services
#   screen_windows NAME                   the program's visible windows of that screen
#   window_at NAME                        the top-left corner of that screen: "X Y"
#   click X Y

start_private_desktop() {
    services=$(mktemp -d "/tmp/spektrolino-$1-XXXXXX")
    xvfb_pid=
    trap stop_private_desktop EXIT
    # A free display: no socket and no lock file.
    local display=90
    while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 "${2:-1280x1024x24}" -br -nolisten tcp -noreset >"$services/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -S /tmp/.X11-unix/X$display ]] && break
        sleep 0.1
    done
    [[ -S /tmp/.X11-unix/X$display ]] || { echo "Xvfb did not start:"; cat "$services/xvfb.log"; exit 1; }
    tests/fixtures/pulse.sh start "$services/pulse" >/dev/null
    export DISPLAY=:$display XDG_RUNTIME_DIR=$services/pulse PULSE_SERVER=unix:$services/pulse/pulse/native
}

stop_private_desktop() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    tests/fixtures/pulse.sh stop "$services/pulse" >/dev/null 2>&1
    rm -rf "$services"
}

# The program's visible window that shows the screen with this name: its one
# window names the screens it shows in the property _SPEKTROLINO_SCREENS
# ("SpektrolinoStart", "Spektrolino", "Farbabmusterung", ...; app/ScreenSet.cpp
# lists them all), the same in every language, unlike their captions.
screen_windows() {
    local id
    for id in $(xdotool search --onlyvisible --classname '^spektrolino$' 2>/dev/null); do
        xprop -id "$id" _SPEKTROLINO_SCREENS 2>/dev/null | grep -Eq "(\"|\\\\n)$1 " && echo "$id"
    done
    return 0
}

# The top-left corner on the desktop of the screen with this name, waiting
# up to 20 s for it to show.
window_at() {
    local id= place
    for _ in $(seq 200); do
        id=$(screen_windows "$1" | head -n 1)
        [[ -n $id ]] && break
        sleep 0.1
    done
    [[ -n $id ]] || return 1
    eval "$(xdotool getwindowgeometry --shell "$id")"
    place=$(xprop -id "$id" _SPEKTROLINO_SCREENS | sed 's/\\n/\n/g; s/^.*= "//; s/"$//' | grep "^$1 ")
    read -r _ px py _ <<<"$place"
    echo "$((X + px)) $((Y + py))"
}

click() { xdotool mousemove "$1" "$2" click 1; }
