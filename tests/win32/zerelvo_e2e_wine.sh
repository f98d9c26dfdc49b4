#!/usr/bin/env bash
# zerelvo.exe under Wine, used as a person would, on an Xvfb and in a Wine prefix of its own:
# look at the window, type a value, read the painted bands off a screenshot, paste, switch pages
# by click and by Ctrl+Tab, choose tolerances, set the bands by colour (a click on a band, then
# on its colour's name in the menu below it, read by OCR; Shift+F10 and the submenus), watch the
# title turn, visit the about page and open the link, counted by a stand-in for the desktop's
# opener. Wine hands a web address to
# winebrowser, which runs xdg-open from PATH. Without a window manager, a window takes keys
# once it has been clicked.
#   zerelvo_e2e_wine.sh SHARED_WINE_DIR WORK_DIR zerelvo.exe
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/common.sh"
own_session_bus 200 "$0" "$@"
source "$here/../wine/wine_env.sh"
source "$here/wine_window.sh"
shared=$1 work=$2 program=$3

wine_begin_test "$shared"
stand_in_opener

start_xvfb 1024 768
xset r on
xset r rate 250 30
start_zerelvo "$program"

# What a person sees at start.
[[ $WIDTH == 325 && $HEIGHT == 226 ]] || fail "client area ${WIDTH}x${HEIGHT}"
# Centred: across exactly; down, the whole window with its title bar above the client area.
((win_x - (1024 - 325) / 2 <= 1 && (1024 - 325) / 2 - win_x <= 1)) || fail "not centred across: x $win_x"
((win_y >= (768 - 226) / 2 && win_y <= (768 - 226) / 2 + 30)) || fail "not centred down: y $win_y"
pass "window 325x226 centred at $win_x,$win_y"
# Each caption inside its tab, clear of the focus frame around the tab in front.
wait_for_screen 10 "the tab caption 4 Renk" reads 5 4 54 17 60 '4Renk'
wait_for_screen 5 "the tab caption 5 Renk" reads 65 4 54 17 60 '5Renk'
wait_for_screen 5 "the tab caption Hakkında" reads 125 4 71 17 60 'Hakkında'
pass "tab captions 4 Renk, 5 Renk, Hakkında"
wait_for_screen 5 "the resistor's body, no band painted before any value" unpainted four
pass "no band painted before any value"

# Typing: the letter is swallowed; Enter and Escape do nothing; the read-back follows.
click $W_VALUE_X $W_VALUE_Y
xdotool type --delay 40 '4a7'
xdotool key --delay 40 Return Escape
wait_for_screen 5 "4a7 painted yellow, violet, black, gold" bands four FFFF00 A21A97 000000 C7C17A
wait_for_screen 5 "the read-back of 47" reads "${W_READ_BACK[@]}" '*47ohm*'
pass "4a7, Enter, Escape: yellow, violet, black, gold; reads back '$seen'"

# Real keys: Delete deletes; Ctrl+A selects nothing, so the 5 lands at the cursor; Ctrl+V pastes
# nothing.
clipboard_text 99
xdotool key --delay 40 Home Delete ctrl+a 5 ctrl+v
wait_for_screen 5 "Home, Delete, Ctrl+A, 5, Ctrl+V leave 57" bands four 1AC606 A21A97 000000
wait_for_screen 5 "the read-back of 57" reads "${W_READ_BACK[@]}" '*57ohm*'
pass "Home, Delete, Ctrl+A, 5, Ctrl+V leave 57"

# Shift+Insert pastes up to eight characters, not eight UTF-16 units: with 47 typed before
# it, seven characters, read back as 4700000 ohm (a multiplier of 100000, green).
for clip in '1😀😀😀😀' '😀😀😀😀😀' '4,7k'; do
    clipboard_text "$clip"
    click $W_TAB_FIVE $W_TAB_Y # the four-band field is emptied behind
    click $W_TAB_FOUR $W_TAB_Y
    wait_for_screen 5 "the four-band page emptied before pasting $clip" unpainted four
    wait_for_screen 5 "the read-back emptied before pasting $clip" reads "${W_READ_BACK[@]}" '!(*[0-9]*)'
    click $W_VALUE_X $W_VALUE_Y
    xdotool key --delay 40 shift+Insert Home 4 7
    if [[ $clip == 4,7k ]]; then
        # Unfiltered: 474,7k, whose comma leaves the multiplier as 47 left it.
        wait_for_screen 5 "474,7k pasted and typed: yellow, violet, yellow" bands four FFFF00 A21A97 FFFF00
    else
        wait_for_screen 5 "47 before the pasted $clip: yellow, violet, green" bands four FFFF00 A21A97 1AC606
        wait_for_screen 5 "the read-back of 47 before $clip" reads "${W_READ_BACK[@]}" '*4700000ohm*'
    fi
    pass "Shift+Insert pasted $clip whole"
done
stop_clipboard

# Tolerances. The wheel over the selector while the value field has the focus changes nothing.
# Proof that the wheel has been handled: keys sent after it, which replace the value with 22,
# have been handled too once they show.
click $W_VALUE_X $W_VALUE_Y
xdotool mousemove $((win_x + W_SELECTOR_X)) $((win_y + W_SELECTOR_Y)) click 5 click 5
xdotool key --delay 40 ctrl+Home shift+End 2 2
wait_for_screen 5 "22 typed after the wheel: red, red, black" bands four FF0000 FF0000 000000
shows "${W_FOUR_BANDS[3]} $W_BAND_Y C7C17A" || fail "the wheel over the unfocused selector changed the tolerance: $seen"
pass "the wheel over an unfocused selector leaves the tolerance gold"
# By keyboard: Tab to the selector, Down: K, silver.
xdotool key --delay 40 Tab Down
wait_for_screen 5 "Down in the selector: the tolerance band silver" shows "${W_FOUR_BANDS[3]} $W_BAND_Y DDDDDD"
pass "Tab, Down: the tolerance band silver"
# By mouse: the list opens below the selector with eight of its nine rows in view; a click on
# its first row chooses the item it shows, read off the screen, and paints that item's colour.
declare -A tolerance_colour=([A]=C0C0C0 [B]=A21A97 [C]=0000FF [D]=1AC606 [F]=800000 [G]=FF0000
    [J]=C7C17A [K]=DDDDDD [M]=E7E3EA)
first_row_read() { reads 152 103 155 14 60 '[ABCDFGJKM]*Tolerans*'; }
click $W_SELECTOR_X $W_SELECTOR_Y
wait_for_screen 5 "the open list's first row" first_row_read
row=$seen item=${seen:0:1}
click $W_SELECTOR_X $((W_SELECTOR_Y + 18))
wait_for_screen 5 "$item chosen by mouse: the tolerance band #${tolerance_colour[$item]}" \
    shows "${W_FOUR_BANDS[3]} $W_BAND_Y ${tolerance_colour[$item]}"
pass "a click on the list's first row, '$row': the tolerance band #${tolerance_colour[$item]}"

# Ctrl+Tab from inside the value field turns to the five-band page, Ctrl+Shift+Tab back.
click $W_VALUE_X $W_VALUE_Y
xdotool key ctrl+Tab
wait_for_screen 5 "the five-band page after Ctrl+Tab" unpainted five
click $W_VALUE_X $W_VALUE_Y
xdotool type --delay 40 '4700'
wait_for_screen 5 "five-band 4700: yellow, violet, black, brown, gold" bands five FFFF00 A21A97 000000 800000 C7C17A
wait_for_screen 5 "the five-band read-back of 4700" reads "${W_READ_BACK[@]}" '*4700ohm*'
xdotool key ctrl+shift+Tab
wait_for_screen 5 "Ctrl+Shift+Tab back to the emptied four-band page" unpainted four
pass "Ctrl+Tab and Ctrl+Shift+Tab turn the pages from the value field"

# The bands set by colour, to read a resistor's value: a click on a band opens its menu below
# it, whose item is clicked by the name read off the screen; the keyboard does the same through
# the value field's menu, Shift+F10 and a submenu a band.
xdotool mousemove $((win_x + 2)) $((win_y + 2)) # no tooltip over what is read
choose_band() { # four|five band(1-based) name-pattern: the band clicked, then its item
    local -a xs lefts
    if [[ $1 == four ]]; then
        xs=("${W_FOUR_BANDS[@]}") lefts=("${W_FOUR_LEFTS[@]}")
    else
        xs=("${W_FIVE_BANDS[@]}") lefts=("${W_FIVE_LEFTS[@]}")
    fi
    click "${xs[$2 - 1]}" $W_BAND_Y
    wait_for_screen 5 "the menu of band $2 with an item $3" menu_item "${lefts[$2 - 1]}" "$3"
    click "$item_x" "$item_y"
}
# The item whose name matches, in the menu below the band whose left edge is at x: its middle
# in item_x, item_y. Its names begin 33 pixels right of the band's edge under Wine's theme.
menu_item() { # x name-pattern
    local x=$(($1 + 33)) found _
    convert "$work/shot.png" -crop "110x200+$((win_x + x))+$((win_y + W_MENU_Y))" +repage -resize 400% \
        -colorspace Gray -threshold 60% -bordercolor white -border 20 "$work/menu.png"
    found=$(tesseract "$work/menu.png" - -l tur --psm 6 tsv 2>/dev/null | awk -F'\t' -v name="$2" '
        $1 == 5 && $12 ~ name { print "at", $7, $8, $9, $10; found = 1; exit }
        $1 == 5 { seen = seen " " $12 }
        END { if (!found) print "seen" seen }')
    seen=${found#seen }
    [[ $found == at\ * ]] || return 1
    local l t w h
    read -r _ l t w h <<<"$found"
    item_x=$((x + (l - 20 + w / 2) / 4)) item_y=$((W_MENU_Y + (t - 20 + h / 2) / 4))
}
# The bands' left edges; their menus open below them, their first item from this far down.
readonly W_FOUR_LEFTS=(203 221 231 262) W_FIVE_LEFTS=(205 221 231 242 262) W_MENU_Y=183
readonly W_BAND_NAMES=(75 145 90 52 60) W_SELECTOR_TEXT=(153 84 135 16 60)
reads_lines() { # x y w h threshold pattern: the block of lines there matches
    seen=$(ocr_lines "$1" "$2" "$3" "$4" "$5")
    [[ $seen == "$6" ]]
}
choose_band four 1 '^Kahverengi$'
choose_band four 2 '^Siyah$'
choose_band four 3 '^Kırmızı$'
choose_band four 4 '^Al.ı[nr]$' # Altın, its access key's underline read as a k
xdotool mousemove $((win_x + 2)) $((win_y + 2))
wait_for_screen 5 "brown, black, red, gold by clicks" bands four 800000 000000 FF0000 C7C17A
wait_for_screen 5 "the read-back of brown, black, red, gold" reads "${W_READ_BACK[@]}" '*1000ohm*'
wait_for_screen 5 "the band names" reads_lines "${W_BAND_NAMES[@]}" $'Kahverengi\nSiyah\nKırmızı\nAltın'
wait_for_screen 5 "the selector on J" reads "${W_SELECTOR_TEXT[@]}" 'J*5Tolerans'
pass "brown, black, red, gold chosen by clicks: 1000 ohm, the names read back, the selector on J"

# The standard series as a person reads them: the pointer resting on the read-back, its tooltip
# says that 1000 ohm is standard in E24; the multiplier's menu shows beside each colour the value
# choosing it gives, marked E24 where it is standard.
xdotool mousemove $((win_x + 235)) $((win_y + 192))
wait_for_screen 5 "the read-back's tooltip" reads 236 212 326 17 60 '*E24serisindestandartdeğer.Tolerans*'
pass "the read-back's tooltip: '$seen'"
xdotool mousemove $((win_x + 2)) $((win_y + 2))
menu_hints() { # pattern...: each a line of the open multiplier's menu
    ocr_lines $((W_FOUR_LEFTS[2] + 33)) "$W_MENU_Y" 220 190 60 >"$work/hints.txt"
    seen="it reads: $(paste -sd '|' "$work/hints.txt")"
    local pattern
    for pattern in "$@"; do grep -q -- "$pattern" "$work/hints.txt" || return 1; done
}
click "${W_FOUR_BANDS[2]}" $W_BAND_Y
wait_for_screen 5 "the multiplier's menu with the values beside its colours" \
    menu_hints "Kırmızı.* 1000 ohm E24$" "Mavi.* 10000000 ohm E24$"
echo "the multiplier's menu, as tesseract reads it:"
sed 's/^/    /' "$work/hints.txt"
xdotool key Escape
pass "the multiplier's menu shows the value each colour gives, marked E24"

# A disabled colour: gold after a violet second band changes nothing, and the menu stays open
# until Escape.
click $W_VALUE_X $W_VALUE_Y
xdotool key --delay 40 ctrl+Home shift+End 4 7
wait_for_screen 5 "47 typed: yellow, violet, black" bands four FFFF00 A21A97 000000
choose_band four 3 '^Al.ı[nr]$'
xdotool key Escape
xdotool mousemove $((win_x + 2)) $((win_y + 2))
wait_for_screen 5 "the read-back of 47 after the disabled gold" reads "${W_READ_BACK[@]}" '*47ohm*'
shows "${W_FOUR_BANDS[2]} $W_BAND_Y 000000" || fail "the disabled gold was chosen: $seen"
pass "a disabled gold left the multiplier black"

# The keyboard alone: from an emptied page, Tab to the field, Shift+F10, the band's number, the
# colour's access key.
xdotool key --delay 40 ctrl+Tab ctrl+shift+Tab
wait_for_screen 5 "the four-band page emptied again" unpainted four
xdotool key --delay 40 Tab
for keys in '1 k' '2 s' '3 r' '4 l'; do
    read -ra keys <<<"$keys"
    xdotool key --delay 60 shift+F10 "${keys[@]}"
done
wait_for_screen 5 "brown, black, red, gold by the keyboard" bands four 800000 000000 FF0000 C7C17A
wait_for_screen 5 "the read-back after the keyboard" reads "${W_READ_BACK[@]}" '*1000ohm*'
pass "brown, black, red, gold chosen by Shift+F10 and the submenus: 1000 ohm"

# The five-band page by clicks: brown, black, black, brown.
xdotool key ctrl+Tab
wait_for_screen 5 "the five-band page" unpainted five
choose_band five 1 '^Kahverengi$'
choose_band five 2 '^Siyah$'
choose_band five 3 '^Siyah$'
choose_band five 4 '^Kahverengi$'
xdotool mousemove $((win_x + 2)) $((win_y + 2))
wait_for_screen 5 "five bands brown, black, black, brown" bands five 800000 000000 000000 800000 C7C17A
wait_for_screen 5 "the five-band read-back of brown, black, black, brown" reads "${W_READ_BACK[@]}" '*1000ohm*'
pass "five bands brown, black, black, brown chosen by clicks: 1000 ohm"
xdotool key ctrl+shift+Tab
wait_for_screen 5 "back to the emptied four-band page" unpainted four

# The title turns by whole letters.
title_turns_by_whole_letters

# The about page: the credit line and the computer's name as Wine gives it.
name=$(wine cmd.exe /c 'echo %COMPUTERNAME%' 2>/dev/null | tr -d '\r\n ')
click $W_TAB_ABOUT $W_TAB_Y
wait_for_screen 5 "the credit line" reads "${W_CREDIT[@]}" '*Kelmorantiso,2026*'
if ((${#name} <= 15)); then
    wait_for_screen 5 "the computer's name $name" reads "${W_NAME[@]}" "*$name*"
    pass "the about page: credit line, the computer's name '$seen'"
fi

# The link is blue.
wait_for_screen 5 "the link drawn in blue" shows_blue 88 141 150 16
pass "the link is blue"

# A double-click on the link opens the web page once; so does Enter held down after Tab.
xdotool mousemove $((win_x + W_LINK_X)) $((win_y + W_LINK_Y)) click --repeat 2 --delay 80 1
wait_until 10 "the link opens" test -s "$work/opened"
click $W_TAB_FOUR $W_TAB_Y
wait_for_screen 5 "the four-band page after the double-click" unpainted four
opened_once "the double-click on the link"
[[ $opened == https://zerelvo.example/ ]] || fail "the double-click opened '$opened'"
pass "a double-click on the link opened $opened once"
rm "$work/opened"
click $W_TAB_ABOUT $W_TAB_Y
xdotool key Tab # from the tab strip to the link
xdotool keydown Return
sleep 1.5 # the hold itself: some 37 repeats of the server's
xdotool keyup Return
click $W_TAB_FOUR $W_TAB_Y
wait_for_screen 5 "the four-band page after the held Enter" unpainted four
opened_once "Enter held on the link"
pass "Enter held on the link opened it once"
# The server's repeats do reach the program: 1 held in the value field types it until the field
# is full, 11111111 ohm, whose third band is blue (1 typed once leaves that band unpainted).
click $W_VALUE_X $W_VALUE_Y
xdotool keydown 1
wait_for_screen 10 "the held 1 filling the field" shows "${W_FOUR_BANDS[2]} $W_BAND_Y 0000FF"
xdotool keyup 1
pass "1 held in the value field repeats: 11111111, third band blue"

close_zerelvo
echo "zerelvo.exe under Wine: all checks passed"
