#!/usr/bin/env bash
# The settable bands, used as a person with a resistor in hand uses them: with the mouse, a
# click on each band and on its colour, found by its name on the screen; a colour the page
# cannot show refused; a band's menu opened by a screen reader through its indicator's action;
# then the colours set from the keyboard alone, through the value field's menu (Shift+F10) and
# its band submenus, by access keys and by arrows. What the bands then say is read off the
# screen and over the AT-SPI bus (tests/e2e/atspi_read.py).
#   bands_e2e.sh path/to/zerelvo
set -euo pipefail
source "$(dirname "$0")/common.sh"
own_session_bus 110 "$0" "$@"
zerelvo=$1
begin_test

start_read_program "$zerelvo"

# The band indicators' centres on both band pages (y 163), and the colours of the bands.
readonly FOUR=(203 221 231 263) FIVE=(205 221 231 242 263)
readonly BROWN=800000 BLACK=000000 RED=FF0000 ORANGE=FF8000 VIOLET=A21A97 GOLD=C7C17A
readonly READ_BACK=(171 181 123 15 40) FIVE_READ_BACK=(173 183 121 15 40)
# Whether the page's bands show these colours, first band first.
bands_show() { # "x..." colour...
    local -a xs colours places=()
    read -ra xs <<<"$1"
    shift
    colours=("$@")
    local i
    for i in "${!xs[@]}"; do places+=("${xs[i]} 163 ${colours[i]}"); done
    shows "${places[@]}"
}
four_show() { bands_show "${FOUR[*]}" "$@"; }
five_show() { bands_show "${FIVE[*]}" "$@"; }

# Finds the item by its name as tesseract reads it in the open menu: its centre in item_x, item_y.
# The swatches, left of the names, are cut off with the frame a checked one has (they read as
# letters, the frame's edge as a "|" before the name); the threshold keeps the grey of a disabled
# item's name. The hints, right of the names, are words of their own.
readonly SWATCHES=26
find_item() { # name
    shot
    convert "$work/shot.png" -crop "$((menu_w - SWATCHES))x${menu_h}+$((menu_x + SWATCHES))+$menu_y" +repage \
        -resize 300% -colorspace Gray -threshold 85% -bordercolor white -border 20 "$work/menu.png"
    local box
    box=$(tesseract "$work/menu.png" - -l tur --psm 6 tsv 2>/dev/null |
        awk -F'\t' -v name="$1" '$12 == name { print $7, $8, $9, $10; exit }')
    if [[ -z $box ]]; then
        seen="read: $(tesseract "$work/menu.png" - -l tur --psm 6 2>/dev/null | paste -sd '|')"
        return 1
    fi
    local left top width height
    read -r left top width height <<<"$box"
    item_x=$((menu_x + SWATCHES + (left - 20 + width / 2) / 3))
    item_y=$((menu_y + (top - 20 + height / 2) / 3))
}
# A click on the band at x, then on the colour's name in the menu that opens there.
choose_by_click() { # band-x colour-name
    click "$1" 163
    wait_until 5 "the menu of the band at $1" menu_window
    wait_until 5 "'$2' in the menu of the band at $1" find_item "$2"
    xdotool mousemove "$item_x" "$item_y" click 1
}

# The window gets the input focus, as a window manager gives it to a new window.
xdotool windowfocus --sync "$window"

# The mouse, on the four-band page as it starts, every band hidden and black.
choose_by_click 203 Kahverengi
wait_for_screen 5 "a click on the first band's brown" four_show "$BROWN" "$BLACK" "$BLACK" "$GOLD"
choose_by_click 221 Siyah
choose_by_click 231 Kırmızı
wait_for_screen 5 "a click on the third band's red" four_show "$BROWN" "$BLACK" "$RED" "$GOLD"
choose_by_click 263 Altın
wait_until 5 "the tolerance band's menu closes" no_menu
wait_for_screen 5 "the read-back of the clicked bands" reads "${READ_BACK[@]}" '*1000ohm*'
read_window decoded
pass "mouse: brown, black, red, gold clicked by name; it reads back '$seen'"

# Violet on the second band: gold cannot then be the third (no value has that code); a click
# on it chooses nothing and leaves the menu open, its swatch drawn in gold as every other. Once
# Escape has closed the menu, the click before it has been handled too.
choose_by_click 221 Mor
wait_for_screen 5 "violet on the second band" four_show "$BROWN" "$VIOLET" "$RED" "$GOLD"
choose_by_click 231 Altın
menu_window || fail "a click on the disabled gold closed the menu"
# Its swatch stays gold, its name alone greyed: the swatch shows what the band would show.
disabled_swatch_gold() {
    shot
    seen=$(convert "$work/shot.png" -format "%[hex:p{$((menu_x + 14)),$item_y}]" info: | cut -c1-6)
    [[ $seen == "$GOLD" ]]
}
wait_until 5 "the disabled gold's swatch in gold" disabled_swatch_gold
xdotool key Escape
wait_until 5 "Escape closes the menu" no_menu
wait_for_screen 5 "the bands after a click on the disabled gold" four_show "$BROWN" "$VIOLET" "$RED" "$GOLD"
read_window violet
pass "mouse: gold under a violet second band cannot be chosen, its swatch in gold; the bands stay brown, violet, red, gold"

# A screen reader: the third band's indicator, a button named by its colour and described by
# its place, opens its menu by its action, the focus on the colour it shows; Turuncu's access
# key then chooses orange.
read_window open-band 3.Renk
xdotool key t
wait_for_screen 5 "orange chosen in the menu a reader opened" four_show "$BROWN" "$VIOLET" "$ORANGE" "$GOLD"
read_window orange
pass "screen reader: the third band's action opened its menu; orange chosen reads back 17000 ohm"

# The keyboard alone, on the four-band page from brown, violet, orange, gold. The tab strip has
# held the focus from the start (neither the bands nor their menus take it), and Tab goes on to
# the value field. Each band through its submenu: Shift+F10, the band's number, then the
# colour's access key (Kahverengi, Siyah, Kı_r_mızı, A_l_tın).
xdotool key Tab
keyboard_steps=(
    "1 k|$BROWN $VIOLET $ORANGE $GOLD"
    "2 s|$BROWN $BLACK $ORANGE $GOLD"
    "3 r|$BROWN $BLACK $RED $GOLD"
    "4 l|$BROWN $BLACK $RED $GOLD"
)
for step in "${keyboard_steps[@]}"; do
    read -ra keys <<<"${step%|*}"
    read -ra colours <<<"${step#*|}"
    xdotool key --delay 60 shift+F10 "${keys[@]}"
    wait_for_screen 5 "Shift+F10 ${keys[*]}: the bands ${colours[*]}" four_show "${colours[@]}"
done
wait_for_screen 5 "the read-back of brown, black, red, gold" reads "${READ_BACK[@]}" '*1000ohm*'
read_window decoded
pass "keyboard: Shift+F10 and the access keys set brown, black, red, gold; it reads back '$seen'"

# The five-band page by Ctrl+Tab, which takes the focus to its value field; each submenu opens
# on the colour its band shows, black on the page just shown, and Down goes on to brown.
xdotool key ctrl+Tab
wait_for_screen 5 "the five-band page" five_show body body body body body
xdotool key --delay 60 shift+F10 1 Down Return
wait_for_screen 5 "the first band brown by arrows" five_show "$BROWN" "$BLACK" "$BLACK" "$BLACK" "$GOLD"
xdotool key --delay 60 shift+F10 4 Down Return
wait_for_screen 5 "brown, black, black, brown by arrows" five_show "$BROWN" "$BLACK" "$BLACK" "$BROWN" "$GOLD"
wait_for_screen 5 "the five-band read-back" reads "${FIVE_READ_BACK[@]}" '*1000ohm*'
read_window five-decoded
pass "keyboard: the five-band submenus by arrows set brown, black, black, brown; it reads back '$seen'"

stop "$app_pid"
app_pid=
echo "bands e2e: all checks passed"
