#!/usr/bin/env bash
# Enter held down on the about page's link, as a person holds it: the X server's own key repeat
# on, the key down for well over a second, then up. The web page opens once, counted by a
# stand-in for the desktop's opener. That the server's repeats reach the program at all is
# shown first: a digit held in a value field fills the field.
#   link_e2e.sh path/to/zerelvo
set -euo pipefail
zerelvo=$1
source "$(dirname "$0")/common.sh"
own_session_bus 80 "$0" "$@"
begin_test

fail() {
    echo "FAIL: $*" >&2
    [[ -f $work/shot.png ]] && cp "$work/shot.png" "${E2E_KEEP:-/tmp}/zerelvo-link-failure.png" &&
        echo "screenshot kept in ${E2E_KEEP:-/tmp}/zerelvo-link-failure.png" >&2
    exit 1
}
pass() { echo "ok: $*"; }

# The desktop's opener for web pages, as the program finds it on PATH: a stand-in that notes
# each address it is asked to open.
mkdir "$work/bin"
printf '#!/bin/sh\necho "$*" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
openings() { if [[ -f $work/opened ]]; then wc -l <"$work/opened"; else echo 0; fi; }

start_xvfb 1024 768
# The server's key repeat, on and brisk: the first repeat after 250 ms, then 30 a second.
xset r on
xset r rate 250 30
xset q | grep -q 'auto repeat: *on' || fail "the X server's key repeat is off"
PATH="$work/bin:$PATH" BROWSER="$work/bin/xdg-open" QT_QPA_PLATFORM=xcb "$zerelvo" >"$work/app.log" 2>&1 &
app_pid=$!
find_window

shot() { import -window root "$work/shot.png"; }
pixel() { # x y (window-relative) -> RRGGBB
    convert "$work/shot.png" -crop "1x1+$((win_x + $1))+$((win_y + $2))" -depth 8 txt:- |
        tail -1 | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}
crop() { # x y w h (window-relative) -> a fingerprint of that part of the last shot
    convert "$work/shot.png" -crop "$3x$4+$((win_x + $1))+$((win_y + $2))" +repage -depth 8 rgb:- | md5sum
}
shows_blue() { # x y w h (window-relative): some pixel there is deep blue, as the link's text
    convert "$work/shot.png" -crop "$3x$4+$((win_x + $1))+$((win_y + $2))" +repage -depth 8 \
        -format %c histogram:info:- | sed -n 's/.*rgba\{0,1\}(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
        awk '$1 < 60 && $2 < 60 && $3 > 200 { found = 1 } END { exit !found }'
}
light_brown() { # RRGGBB
    local r=$((16#${1:0:2})) g=$((16#${1:2:2})) b=$((16#${1:4:2}))
    ((r > 150 && r >= g && g > b && r - b > 30))
}
until_seen() { # seconds description command...: polls the command on fresh shots
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        shot
        "$@" && return 0
        sleep 0.1
    done
    fail "$what: not seen in $seconds s"
}

# The about page; the tab strip holds the focus from the start, and Tab from it goes to the
# link, which shows it with a focus frame.
click "$TAB_ABOUT" "$TAB_Y"
# The link stands centred in (81..238, 117..133) of the page, whose top left is (2, 21).
link=(60 135 200 22)
until_seen 10 "the link on the about page" shows_blue "${link[@]}"
unfocused=$(crop "${link[@]}")
xdotool key Tab
until_seen 5 "the focus frame on the link" eval '[[ $(crop "${link[@]}") != "$unfocused" ]]'
pass "Tab brings the focus to the link"

# Enter held well past the first repeat, then let go.
xdotool keydown Return
sleep 1.5 # the hold itself: about 37 repeats at 30 a second after 250 ms
xdotool keyup Return
# Every key event has reached the program once a click after them has: the four-band page,
# whose resistor shows.
click "$TAB_FOUR" "$TAB_Y"
until_seen 10 "the four-band page after the hold" eval 'light_brown "$(pixel 231 163)"'
# Each opening the program asked for has started its opener by now; wait for them to end.
deadline=$((SECONDS + 10))
while pgrep -f "$work/bin/xdg-open" >/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
! pgrep -f "$work/bin/xdg-open" >/dev/null || fail "an opener still runs after 10 s"
opened=$(cat "$work/opened" 2>/dev/null || true)
[[ $(openings) == 1 && $opened == https://* ]] || fail "Enter held opened $(openings) times: '$opened'"
pass "Enter held on the link opened $opened once"

# The server's repeats did reach the program: 1 held in the four-band field types it eight
# times, 11111111 ohm, whose third band is blue (1 typed once leaves that band unpainted).
click "$VALUE_X" "$VALUE_Y"
xdotool keydown 1
until_seen 10 "the held 1 filling the field" eval '[[ $(pixel 231 163) == 0000FF ]]'
xdotool keyup 1
pass "1 held in the value field repeats: 11111111, third band blue"

kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
echo "link e2e: all checks passed"
