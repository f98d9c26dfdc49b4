#!/usr/bin/env bash
# Enter held down on the about page's link, as a person holds it: the X server's own key repeat
# on, the key down for well over a second, then up. The web page opens once, counted by a
# stand-in for the desktop's opener. That the server's repeats reach the program at all is
# shown too: a digit held in a value field fills the field.
#   link_e2e.sh path/to/zerelvo
set -euo pipefail
zerelvo=$1
source "$(dirname "$0")/common.sh"
own_session_bus 80 "$0" "$@"
begin_test

stand_in_opener
start_xvfb 1024 768
# The server's key repeat, on and brisk: the first repeat after 250 ms, then 30 a second.
xset r on
xset r rate 250 30
xset q | grep -q 'auto repeat: *on' || fail "the X server's key repeat is off"
start_program env LC_ALL="$program_locale" QT_QPA_PLATFORM=xcb "$zerelvo"

crop() { # x y w h (window-relative) -> a fingerprint of that part of the last shot
    convert "$work/shot.png" -crop "$3x$4+$((win_x + $1))+$((win_y + $2))" +repage -depth 8 rgb:- | md5sum
}

# The about page; the tab strip holds the focus from the start, and Tab from it goes to the
# link, which shows it with a focus frame.
click "$TAB_ABOUT" "$TAB_Y"
# The link stands centred in (81..238, 117..133) of the page, whose top left is (2, 20).
link=(60 135 200 22)
wait_for_screen 10 "the link on the about page" shows_blue "${link[@]}"
unfocused=$(crop "${link[@]}")
xdotool key Tab
link_changed() { [[ $(crop "${link[@]}") != "$unfocused" ]]; }
wait_for_screen 5 "the focus frame on the link" link_changed
pass "Tab brings the focus to the link"

# Enter held well past the first repeat, then let go.
xdotool keydown Return
sleep 1.5 # the hold itself: about 37 repeats at 30 a second after 250 ms
xdotool keyup Return
# Every key event has reached the program once a click after them has: the four-band page,
# whose resistor shows.
click "$TAB_FOUR" "$TAB_Y"
wait_for_screen 10 "the four-band page after the hold" shows "$BAND_PAGE"
# Each opening the program asked for has started its opener by now.
opened_once "Enter held"
pass "Enter held on the link opened $opened once"

# The server's repeats did reach the program: 1 held in the four-band field types it eight
# times, 11111111 ohm, whose third band is blue (1 typed once leaves that band unpainted).
click "$VALUE_X" "$VALUE_Y"
xdotool keydown 1
wait_for_screen 10 "the held 1 filling the field" shows "231 163 0000FF"
xdotool keyup 1
pass "1 held in the value field repeats: 11111111, third band blue"

stop "$app_pid"
app_pid=
echo "link e2e: all checks passed"
