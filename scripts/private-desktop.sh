# Sourced by the scripts that drive the real program: a private desktop for
# it, an Xvfb (1280x1024x24 unless given, black root, the first free display
# from :90) and a PulseAudio null sink, both stopped again when the script
# exits (a script with more to clean up calls stop_private_desktop from its
# own exit trap); and the two moves a player makes there.
#   start_private_desktop NAME [SCREEN]   sets DISPLAY, PULSE_SERVER and $services
#   window_at TITLE                       the top-left corner of that window: "X Y"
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

# The top-left corner of the visible window with exactly this title, waiting
# up to 20 s for it to show.
window_at() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) || return 1
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$X $Y"
}

click() { xdotool mousemove "$1" "$2" click 1; }
