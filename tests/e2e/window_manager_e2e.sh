#!/usr/bin/env bash
# The window under a real window manager, openbox, with its own settings: what the window asks
# for (the Motif hints and the size hints) makes openbox allow minimising and closing but
# neither maximising nor resizing (_NET_WM_ALLOWED_ACTIONS); openbox's maximise commands change
# nothing; the window minimises and comes back whole. Skips (status 77) without openbox.
#   window_manager_e2e.sh path/to/zerelvo
set -euo pipefail
zerelvo=$1

if ! command -v openbox >/dev/null; then
    echo "SKIP: openbox is not installed; scripts/install-deps.sh test installs it"
    exit 77
fi

source "$(dirname "$0")/common.sh"
own_session_bus 80 "$0" "$@"
begin_test

fail() {
    echo "FAIL: $*" >&2
    [[ -f $work/openbox.log ]] && { echo "--- last lines of openbox.log" >&2; tail -5 "$work/openbox.log" >&2; }
    [[ -f $work/shot.png ]] && cp "$work/shot.png" "${E2E_KEEP:-/tmp}/zerelvo-wm-failure.png" &&
        echo "screenshot kept in ${E2E_KEEP:-/tmp}/zerelvo-wm-failure.png" >&2
    exit 1
}
pass() { echo "ok: $*"; }
until_true() { # seconds description command...: polls the command
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$what: not so after $seconds s"
}

start_xvfb 1024 768
# openbox with the system's default settings (its Clearlooks theme, title bar N L I M C); all it
# reads and writes of its own lies in the scratch folder.
mkdir "$work/home"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
    XDG_DATA_HOME=$work/home/.local/share openbox --sm-disable >"$work/openbox.log" 2>&1 &
until_true 10 "openbox running" eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'

QT_QPA_PLATFORM=xcb "$zerelvo" >"$work/app.log" 2>&1 &
app_pid=$!
find_window
actions() { xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2>/dev/null; }
until_true 10 "openbox managing the window" eval 'actions | grep -q _NET_WM_ACTION_CLOSE'
state() { xprop -id "$window" _NET_WM_STATE 2>/dev/null; }
size() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
mapped() { xwininfo -id "$window" | grep -q 'Map State: IsViewable'; }

# What the window asks for, and what openbox makes of it.
xprop -id "$window" _MOTIF_WM_HINTS WM_NORMAL_HINTS | sed 's/^/    /'
allowed=$(actions)
echo "    $allowed"
for wanted in MINIMIZE CLOSE MOVE; do
    grep -q "_NET_WM_ACTION_$wanted\b" <<<"$allowed" || fail "openbox does not allow $wanted"
done
for refused in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    ! grep -q "_NET_WM_ACTION_$refused\b" <<<"$allowed" || fail "openbox allows $refused"
done
pass "openbox allows minimise and close, neither maximise nor resize"

# openbox's maximise, as a person asks it: a double-click on the title bar, and a click where its
# default theme puts the maximise button (27 pixels left of the window's right edge, half way
# down the title bar). Whatever openbox did, the window then still stands as it stood.
eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print "abs_x=" $4 } /Absolute upper-left Y/ { print "abs_y=" $4 }')"
title=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f3 | tr -d ' ')
((title > 4)) || fail "openbox drew no title bar (frame extents: $(xprop -id "$window" _NET_FRAME_EXTENTS))"
xdotool mousemove --sync $((abs_x + 100)) $((abs_y - title / 2)) click --repeat 2 --delay 80 1
xdotool mousemove --sync $((abs_x + 325 - 27)) $((abs_y - title / 2)) click 1
# A later request through openbox, seen done, shows that openbox has dealt with the clicks.
xdotool windowminimize "$window"
until_true 10 "the window minimised" eval 'state | grep -q _NET_WM_STATE_HIDDEN && ! mapped'
! state | grep -q MAXIMIZED || fail "the window is maximised: $(state)"
[[ $(size) == 325x226 ]] || fail "the window is $(size) after openbox's maximise"
pass "openbox's maximise (title bar double-click, its button) leaves the window 325x226; minimised"

xdotool windowactivate "$window"
until_true 10 "the window restored" eval 'mapped && ! state | grep -q _NET_WM_STATE_HIDDEN'
[[ $(size) == 325x226 ]] || fail "the window is $(size) after restoring"
! state | grep -q MAXIMIZED || fail "the window came back maximised: $(state)"
# And drawn again: the resistor's body at the middle of the four-band page's picture.
light_brown() { # RRGGBB
    local r=$((16#${1:0:2})) g=$((16#${1:2:2})) b=$((16#${1:4:2}))
    ((r > 150 && r >= g && g > b && r - b > 30))
}
body() {
    import -window root "$work/shot.png"
    local seen
    seen=$(convert "$work/shot.png" -crop "1x1+$((abs_x + 231))+$((abs_y + 163))" -depth 8 txt:- |
        tail -1 | grep -o '#[0-9A-F]\{6\}' | tr -d '#')
    light_brown "$seen"
}
until_true 10 "the resistor drawn after restoring" body
pass "restored: 325x226, not maximised, drawn"

kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
echo "window manager e2e: all checks passed"
