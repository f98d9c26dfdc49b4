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

start_xvfb 1024 768
# openbox with the system's default settings (its Clearlooks theme, title bar N L I M C); all it
# reads and writes of its own lies in the scratch folder, its home.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_until 10 "openbox running" wm_running

start_program env LC_ALL="$program_locale" QT_QPA_PLATFORM=xcb "$zerelvo"
actions() { xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2>/dev/null; }
managed() { actions | grep -q _NET_WM_ACTION_CLOSE; }
wait_until 10 "openbox managing the window" managed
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
minimised() { state | grep -q _NET_WM_STATE_HIDDEN && ! mapped; }
wait_until 10 "the window minimised" minimised
! state | grep -q MAXIMIZED || fail "the window is maximised: $(state)"
[[ $(size) == 325x226 ]] || fail "the window is $(size) after openbox's maximise"
pass "openbox's maximise (title bar double-click, its button) leaves the window 325x226; minimised"

xdotool windowactivate "$window"
restored() { mapped && ! state | grep -q _NET_WM_STATE_HIDDEN; }
wait_until 10 "the window restored" restored
[[ $(size) == 325x226 ]] || fail "the window is $(size) after restoring"
! state | grep -q MAXIMIZED || fail "the window came back maximised: $(state)"
# And drawn again: the resistor's body at the middle of the four-band page's picture, where
# openbox has put the window.
win_x=$abs_x win_y=$abs_y
wait_for_screen 10 "the resistor drawn after restoring" shows "$BAND_PAGE"
pass "restored: 325x226, not maximised, drawn"

stop "$app_pid"
app_pid=
echo "window manager e2e: all checks passed"
