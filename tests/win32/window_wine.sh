#!/usr/bin/env bash
# zerelvo.exe under Wine on an Xvfb of its own, in a prefix of its own: the window opens with
# its caption and the program's icon and a client area of 325 x 226 (at 96 dots per inch), and
# the program ends, with status 0, when the window is closed with Alt+F4.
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
# The class icon reaches the desktop: 16 and 32 pixel images (the window manager's icon).
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
[[ $icons == *"Icon (16 x 16)"* && $icons == *"Icon (32 x 32)"* ]] || fail "window icons: $icons"
close_zerelvo
echo "window shown and closed"
