#!/usr/bin/env bash
# The real program in a real X server, used as a person would: look at the window, type a
# value, read the painted bands off a screenshot, switch pages, watch the title scroll.
# Every check retakes the screenshot until it holds or its deadline passes.
#   window_e2e.sh path/to/zerelvo
set -euo pipefail
zerelvo=$1
source "$(dirname "$0")/common.sh"
own_session_bus 110 "$0" "$@"
begin_test
screen_w=1024
screen_h=768

stand_in_opener
start_xvfb "$screen_w" "$screen_h"
start_program env LC_ALL="$program_locale" QT_QPA_PLATFORM=xcb "$zerelvo"

# The result frame stands at (13, 102), the picture at (160, 129), 145 x 73; the band
# indicators' centres at x 203, 221, 231, (242,) 263 and y 163 hold for both band pages.
readonly FOUR_UNPAINTED=("203 163 body" "221 163 body" "231 163 body" "263 163 body")
readonly FIVE_UNPAINTED=("205 163 body" "221 163 body" "231 163 body" "242 163 body" "263 163 body")
# Dark text over the picture: only the darkest pixels count.
readonly READ_BACK=(171 181 123 15 40)

# What a person sees at start.
[[ $WIDTH == 325 && $HEIGHT == 226 ]] || fail "window is ${WIDTH}x${HEIGHT}"
((win_x - (screen_w - 325) / 2 <= 1 && (screen_w - 325) / 2 - win_x <= 1)) || fail "not centred across: x $win_x"
((win_y - (screen_h - 226) / 2 <= 1 && (screen_h - 226) / 2 - win_y <= 1)) || fail "not centred down: y $win_y"
pass "window 325x226 centred at $win_x,$win_y"

wait_for_screen 10 "tab captions 4 Renk, 5 Renk, Hakkında" reads 0 1 325 21 60 '*4Renk*5Renk*Hakkında*'
pass "tab captions: $seen"

wait_for_screen 5 "the resistor's body, no band painted before any value" shows "${FOUR_UNPAINTED[@]}"
pass "resistor body #$(pixel 231 163), no band painted"

# Type a value into the four-band field; the letter is swallowed.
click $VALUE_X $VALUE_Y
xdotool type --delay 40 '4a7'
wait_for_screen 5 "4a7 painted yellow, violet, black, gold" \
    shows "203 163 FFFF00" "221 163 A21A97" "231 163 000000" "263 163 C7C17A"
wait_for_screen 5 "the four-band read-back of 47" reads "${READ_BACK[@]}" '*47ohm'
pass "4a7 painted yellow, violet, black, gold; reads back '$seen'"

# Real X11 keys: Delete deletes (its text is DEL, yet it is no typed character); Ctrl+A is
# swallowed, so the digit after it lands at the cursor instead of replacing a selection.
xdotool key --delay 40 Home Delete ctrl+a 5
wait_for_screen 5 "Home, Delete, Ctrl+A, 5 leave 57: green, violet, black" \
    shows "203 163 1AC606" "221 163 A21A97" "231 163 000000"
pass "Home, Delete, Ctrl+A, 5 leave 57"

# The five-band page: its field starts empty, and the four-band one is emptied behind it.
click $TAB_FIVE $TAB_Y
wait_for_screen 5 "the five-band page, no band painted before any value" shows "${FIVE_UNPAINTED[@]}"
click $VALUE_X $VALUE_Y
xdotool type --delay 40 '4700'
wait_for_screen 5 "five-band 4700 painted yellow, violet, black, brown, gold" \
    shows "205 163 FFFF00" "221 163 A21A97" "231 163 000000" "242 163 800000" "263 163 C7C17A"
pass "five-band 4700 painted yellow, violet, black, brown, gold"

click $TAB_FOUR $TAB_Y
wait_for_screen 5 "the four-band page, its value emptied: no band painted" shows "${FOUR_UNPAINTED[@]}"
pass "back on the four-band page: its value was emptied, no band painted"

# The title scrolls by whole letters.
title_turns_by_whole_letters

# Shift+Insert pastes up to eight characters, not eight UTF-16 units (an emoji takes two).
# Whatever pasted, "47" typed before it gives seven characters: yellow, violet and green (a
# multiplier of 100000), read back as 4700000 ohm. Cut at eight units, the field would be full.
for clip in '1😀😀😀😀' '😀😀😀😀😀'; do
    clipboard_text "$clip"
    click $TAB_FIVE $TAB_Y # the four-band field is emptied behind
    click $TAB_FOUR $TAB_Y
    # Emptied, read-back included (no digit left there), so that what follows cannot be the
    # last round's picture.
    wait_for_screen 5 "the four-band page emptied before pasting $clip" shows "${FOUR_UNPAINTED[@]}"
    wait_for_screen 5 "the four-band read-back emptied before pasting $clip" reads "${READ_BACK[@]}" '!(*[0-9]*)'
    click $VALUE_X $VALUE_Y
    xdotool key --delay 40 shift+Insert Home 4 7
    wait_for_screen 5 "47 before the pasted $clip: yellow, violet, green" \
        shows "203 163 FFFF00" "221 163 A21A97" "231 163 1AC606"
    wait_for_screen 5 "the read-back of 47 before the pasted $clip" reads "${READ_BACK[@]}" '*4700000ohm*'
    pass "Shift+Insert pasted $clip whole: 47 before it reads back '$seen'"
done
stop_clipboard

# The wheel over the tolerance selector, while the value field has the focus, changes nothing.
# Proof that the wheel has been handled: keys sent after it, which replace the value with 22
# (red, red, black), have been handled too once they show.
xdotool mousemove $((win_x + 227)) $((win_y + 89)) click 5
xdotool key --delay 40 Home shift+End 2 2
wait_for_screen 5 "22 typed after the wheel: red, red, black" shows "203 163 FF0000" "221 163 FF0000" "231 163 000000"
shows "263 163 C7C17A" || fail "the wheel over the unfocused selector changed the tolerance band: $seen"
pass "the wheel over an unfocused selector leaves the tolerance gold"

# Ctrl+Tab from inside the value field turns to the five-band page, Ctrl+Shift+Tab back.
click $VALUE_X $VALUE_Y
xdotool key ctrl+Tab
click $VALUE_X $VALUE_Y
xdotool type --delay 40 '4700'
wait_for_screen 5 "4700 on the five-band page after Ctrl+Tab: black, brown" \
    shows "231 163 000000" "242 163 800000"
xdotool key ctrl+shift+Tab
wait_for_screen 5 "Ctrl+Shift+Tab back to the empty four-band page" shows "${FOUR_UNPAINTED[@]}"
pass "Ctrl+Tab from the value field turns to the five-band page, Ctrl+Shift+Tab back"

# A double-click on the link opens the web page once. The program starts the opener before
# it takes its next event; so once a click sent after the double-click has turned the page,
# a second opening has been started too, and is written once no opener runs.
click $TAB_ABOUT $TAB_Y
xdotool mousemove $((win_x + 161)) $((win_y + 146)) click --repeat 2 --delay 80 1
wait_until 5 "the link opens" test -s "$work/opened"
click $TAB_FOUR $TAB_Y
wait_for_screen 5 "the four-band page after the double-click" shows "$BAND_PAGE"
opened_once "the double-click"
pass "a double-click on the link opened $opened once"

stop "$app_pid"
app_pid=
echo "window e2e: all checks passed"
