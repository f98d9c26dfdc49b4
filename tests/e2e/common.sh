# Shared by the end-to-end scripts: a session bus and an Xvfb of our own, and a few X helpers.
# A script calls own_session_bus SECONDS "$0" "$@" first; after start_xvfb, DISPLAY points at
# the Xvfb; cleanup_xvfb ends it and whatever else the script left running in the background.

# Runs the calling script again inside a session bus of its own, as on a real desktop, which
# ends with the script, and ends the whole run after SECONDS. Without a bus of its own, the
# toolkit's first D-Bus call autolaunches a session daemon (where dbus-launch is installed)
# that outlives the program and the test.
own_session_bus() { # seconds "$0" "$@"
    [[ -n ${ZERELVO_OWN_BUS:-} ]] && return 0
    export ZERELVO_OWN_BUS=1
    unset DBUS_SESSION_BUS_ADDRESS
    local seconds=$1
    shift
    exec timeout --kill-after=5 "$seconds" dbus-run-session -- "$@"
}

start_xvfb() { # width height
    # -noreset: an X server resets when its last client leaves, and refuses connections while
    # it does; programs started one after another would meet that.
    xvfb_dir=$(mktemp -d)
    Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp -noreset 3>"$xvfb_dir/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 50); do [[ -s $xvfb_dir/display ]] && break; sleep 0.1; done
    [[ -s $xvfb_dir/display ]] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$(cat "$xvfb_dir/display")
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "FAIL: Xvfb on $DISPLAY does not answer" >&2
    exit 1
}

# The usual frame of a test: a scratch folder $work, and at exit the program ($app_pid),
# whatever else runs in the background, the Xvfb and the folder are gone.
begin_test() {
    export LC_ALL=C.UTF-8
    work=$(mktemp -d)
    trap end_test EXIT
}
end_test() {
    [[ -n ${app_pid:-} ]] && kill "$app_pid" 2>/dev/null || true
    cleanup_xvfb
    rm -rf "$work"
}
fail() { echo "FAIL: $*" >&2; exit 1; }

cleanup_xvfb() {
    local job
    for job in $(jobs -p); do kill "$job" 2>/dev/null || true; done
    [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null || true
    [[ -n ${xvfb_dir:-} ]] && rm -rf "$xvfb_dir"
    return 0
}

# Waits for the program's window; sets window, win_x, win_y, WIDTH, HEIGHT.
find_window() {
    window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Bant' | head -1) ||
        { echo "FAIL: no window appeared" >&2; exit 1; }
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    win_x=$X
    win_y=$Y
}

# Window-relative places of the controls, from the window description: the pages start at
# (2, 21) below the tab strip.
readonly TAB_FOUR=36 TAB_FIVE=110 TAB_ABOUT=192 TAB_Y=10
readonly VALUE_X=226 VALUE_Y=65

click() { xdotool mousemove --sync $((win_x + $1)) $((win_y + $2)) click 1; sleep 0.2; }
