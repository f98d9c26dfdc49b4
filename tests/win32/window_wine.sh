#!/usr/bin/env bash
# zerelvo.exe under Wine on an Xvfb of its own, in a prefix of its own: the window opens with
# its caption and a client area of 325 x 226 (at 96 dots per inch), transient for the
# application window, which carries the program's icon and the application's title for the
# desktop's taskbar; and the program ends, with status 0, when the window is closed with Alt+F4.
#   window_wine.sh SHARED_WINE_DIR WORK_DIR zerelvo.exe
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/common.sh"
own_session_bus 120 "$0" "$@"
source "$here/../wine/wine_env.sh"
source "$here/wine_window.sh"
shared=$1 work=$2 program=$3

wine_begin_test "$shared"
start_xvfb 1024 768 # its socket folder in $TMPDIR, inside $work

# Wine maps a managed top-level window's client area as the X window.
start_zerelvo "$program"
[[ $WIDTH == 325 && $HEIGHT == 226 ]] || fail "client area ${WIDTH} x ${HEIGHT}, not 325 x 226"
# The application window (no size of its own: Wine makes it one pixel) reaches the desktop with
# the icon in 16 and 32 pixel images (the window manager's icon), and the window is transient
# for it, so that a taskbar shows the application window's title, which does not turn.
application=$(xdotool search --name '^Zerelvo v[0-9.]*$' | head -1)
[[ -n $application ]] || fail "no application window"
icons=$(xprop -id "$application" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
[[ $icons == *"Icon (16 x 16)"* && $icons == *"Icon (32 x 32)"* ]] || fail "application window icons: $icons"
owner=$(xprop -id "$window" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')
((owner == application)) || fail "the window is transient for '$owner', not for the application window $application"
close_zerelvo
echo "window shown and closed"
