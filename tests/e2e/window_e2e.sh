#!/usr/bin/env bash
# The real program in a real X server, used as a person would: look at the window, type a
# value, read the painted bands off a screenshot, switch pages, watch the title scroll.
#   window_e2e.sh path/to/zerelvo
set -euo pipefail
zerelvo=$1
source "$(dirname "$0")/common.sh"
own_session_bus 110 "$0" "$@"
begin_test
screen_w=1024
screen_h=768

fail() {
    echo "FAIL: $*" >&2
    [[ -f $work/shot.png ]] && cp "$work/shot.png" "${E2E_KEEP:-/tmp}/zerelvo-e2e-failure.png" && \
        echo "screenshot kept in ${E2E_KEEP:-/tmp}/zerelvo-e2e-failure.png" >&2
    exit 1
}
pass() { echo "ok: $*"; }

# The desktop's opener for web pages, as the program finds it on PATH: a stand-in that notes
# each address it is asked to open.
mkdir "$work/bin"
printf '#!/bin/sh\necho "$*" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

# The X clipboard, owned by an xclip of our own for as long as it is needed.
set_clipboard() { # text
    stop_clipboard
    printf '%s' "$1" | xclip -selection clipboard -quiet >/dev/null 2>&1 &
    clip_pid=$!
    for _ in $(seq 50); do
        [[ $(timeout 2 xclip -selection clipboard -o 2>/dev/null) == "$1" ]] && return 0
        sleep 0.1
    done
    fail "the clipboard does not hold '$1'"
}
stop_clipboard() {
    [[ -n ${clip_pid:-} ]] && { kill "$clip_pid" 2>/dev/null; wait "$clip_pid" 2>/dev/null; } || true
    clip_pid=
}

start_xvfb "$screen_w" "$screen_h"
PATH="$work/bin:$PATH" BROWSER="$work/bin/xdg-open" QT_QPA_PLATFORM=xcb "$zerelvo" >"$work/app.log" 2>&1 &
app_pid=$!
find_window

# The result frame stands at (13, 102), the picture at (160, 129), 145 x 73; the band
# indicators' centres at x 203, 221, 231, (242,) 263 and y 163 hold for both band pages.
shot() { import -window root "$work/shot.png"; }
pixel() { # x y (window-relative) -> RRGGBB
    convert "$work/shot.png" -crop "1x1+$((win_x + $1))+$((win_y + $2))" -depth 8 txt:- |
        tail -1 | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}
ocr() { # x y w h threshold% (window-relative) -> text, blanks dropped
    convert "$work/shot.png" -crop "$3x$4+$((win_x + $1))+$((win_y + $2))" +repage -resize 400% \
        -colorspace Gray -threshold "$5%" -bordercolor white -border 20 "$work/ocr.png"
    tesseract "$work/ocr.png" - -l tur --psm 7 2>/dev/null | tr -d ' \n'
}
light_brown() { # RRGGBB
    local r=$((16#${1:0:2})) g=$((16#${1:2:2})) b=$((16#${1:4:2}))
    ((r > 150 && r >= g && g > b && r - b > 30))
}
expect_unpainted() { # what "x y"... : the resistor's body shows at each place, no band
    local what=$1 place seen
    shift
    for place in "$@"; do
        seen=$(pixel $place)
        light_brown "$seen" || fail "$what: #$seen at $place"
    done
}
expect_colour() { # name x y RRGGBB
    local seen
    seen=$(pixel "$2" "$3")
    [[ $seen == "$4" ]] || fail "$1: painted #$seen, expected #$4"
}

# What a person sees at start.
[[ $WIDTH == 325 && $HEIGHT == 226 ]] || fail "window is ${WIDTH}x${HEIGHT}"
((win_x - (screen_w - 325) / 2 <= 1 && (screen_w - 325) / 2 - win_x <= 1)) || fail "not centred across: x $win_x"
((win_y - (screen_h - 226) / 2 <= 1 && (screen_h - 226) / 2 - win_y <= 1)) || fail "not centred down: y $win_y"
pass "window 325x226 centred at $win_x,$win_y"

shot
tabs=$(ocr 0 1 325 21 60)
[[ $tabs == *4Renk*5Renk*Hakkında* ]] || fail "tab captions read as '$tabs'"
pass "tab captions: $tabs"

body=$(pixel 231 163)
light_brown "$body" || fail "resistor body at its centre is #$body"
expect_unpainted "a band indicator is painted before any value" "203 163" "221 163" "231 163" "263 163"
pass "resistor body #$body, no band painted"

# Type a value into the four-band field; the letter is swallowed.
click $VALUE_X $VALUE_Y
xdotool type --delay 40 '4a7'
sleep 0.4
shot
expect_colour "band 1 (Sarı)" 203 163 FFFF00
expect_colour "band 2 (Mor)" 221 163 A21A97
expect_colour "band 3 (Siyah)" 231 163 000000
expect_colour "band 4 (Altın)" 263 163 C7C17A
# Dark text over the picture: only the darkest pixels count.
value=$(ocr 171 181 123 15 40)
[[ $value == *47ohm ]] || fail "four-band read-back reads '$value'"
pass "4a7 painted yellow, violet, black, gold; reads back '$value'"

# Real X11 keys: Delete deletes (its text is DEL, yet it is no typed character); Ctrl+A is
# swallowed, so the digit after it lands at the cursor instead of replacing a selection.
xdotool key --delay 40 Home Delete ctrl+a 5
sleep 0.4
shot
expect_colour "band 1 (Yeşil)" 203 163 1AC606
expect_colour "band 2 (Mor)" 221 163 A21A97
expect_colour "band 3 (Siyah)" 231 163 000000
pass "Home, Delete, Ctrl+A, 5 leave 57"

# The five-band page: its field starts empty, and the four-band one is emptied behind it.
click $TAB_FIVE $TAB_Y
shot
expect_unpainted "five-band band painted before any value" "205 163" "221 163" "231 163" "242 163" "263 163"
click $VALUE_X $VALUE_Y
xdotool type --delay 40 '4700'
sleep 0.4
shot
expect_colour "band 1 (Sarı)" 205 163 FFFF00
expect_colour "band 2 (Mor)" 221 163 A21A97
expect_colour "band 3 (Siyah)" 231 163 000000
expect_colour "band 4 (Kahverengi)" 242 163 800000
expect_colour "band 5 (Altın)" 263 163 C7C17A
pass "five-band 4700 painted yellow, violet, black, brown, gold"

click $TAB_FOUR $TAB_Y
shot
expect_unpainted "four-band value was not emptied" "203 163" "221 163" "231 163" "263 163"
pass "back on the four-band page: its value was emptied, no band painted"

# The title scrolls by whole letters.
before=$(xdotool getwindowname "$window")
sleep 1.2
after=$(xdotool getwindowname "$window")
rotated=no
for k in 1 2 3 4; do
    [[ $after == "${before:k}${before:0:k}" ]] && rotated=yes
done
[[ $rotated == yes ]] || fail "title did not turn: '$before' -> '$after'"
pass "title turns: '$before' -> '$after'"

# Shift+Insert pastes up to eight characters, not eight UTF-16 units (an emoji takes two).
# Whatever pasted, "47" typed before it gives seven characters: yellow, violet and green (a
# multiplier of 100000), read back as 4700000 ohm. Cut at eight units, the field would be full.
for clip in '1😀😀😀😀' '😀😀😀😀😀'; do
    set_clipboard "$clip"
    click $TAB_FIVE $TAB_Y # the four-band field is emptied behind
    click $TAB_FOUR $TAB_Y
    click $VALUE_X $VALUE_Y
    xdotool key --delay 40 shift+Insert Home 4 7
    sleep 0.4
    shot
    expect_colour "band 1 (Sarı) after pasting $clip" 203 163 FFFF00
    expect_colour "band 2 (Mor) after pasting $clip" 221 163 A21A97
    expect_colour "band 3 (Yeşil) after pasting $clip" 231 163 1AC606
    value=$(ocr 171 181 123 15 40)
    [[ $value == *4700000ohm* ]] || fail "after pasting $clip the read-back reads '$value'"
    pass "Shift+Insert pasted $clip whole: 47 before it reads back '$value'"
done
stop_clipboard

# The wheel over the tolerance selector, while the value field has the focus, changes nothing.
xdotool mousemove --sync $((win_x + 227)) $((win_y + 89)) click 5
sleep 0.4
shot
expect_colour "band 4 (Altın) after the wheel over the selector" 263 163 C7C17A
pass "the wheel over an unfocused selector leaves the tolerance gold"

# Ctrl+Tab from inside the value field turns to the five-band page, Ctrl+Shift+Tab back.
click $VALUE_X $VALUE_Y
xdotool key ctrl+Tab
sleep 0.3
click $VALUE_X $VALUE_Y
xdotool type --delay 40 '4700'
sleep 0.4
shot
expect_colour "five-band band 3 (Siyah) after Ctrl+Tab" 231 163 000000
expect_colour "five-band band 4 (Kahverengi) after Ctrl+Tab" 242 163 800000
xdotool key ctrl+shift+Tab
sleep 0.4
shot
expect_unpainted "Ctrl+Shift+Tab did not turn back to the empty four-band page" \
    "203 163" "221 163" "231 163" "263 163"
pass "Ctrl+Tab from the value field turns to the five-band page, Ctrl+Shift+Tab back"

# A double-click on the link opens the web page once.
click $TAB_ABOUT $TAB_Y
xdotool mousemove --sync $((win_x + 161)) $((win_y + 146)) click --repeat 2 --delay 80 1
for _ in $(seq 50); do [[ -s $work/opened ]] && break; sleep 0.1; done
sleep 1 # room for a second opening, which must not come
opened=$(cat "$work/opened" 2>/dev/null || true)
[[ $(wc -l <<<"$opened") == 1 && $opened == https://* ]] || fail "the double-click opened: '$opened'"
pass "a double-click on the link opened $opened once"

kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
echo "window e2e: all checks passed"
