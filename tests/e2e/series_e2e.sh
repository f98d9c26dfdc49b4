#!/usr/bin/env bash
# The standard series as a person meets them, with the keyboard, the mouse and a screen reader:
# a standard value (4700), one that is none (4800), one below 10 ohm (4), the ± % 20 and the
# ± % 0,05 tolerances. The read-back's description says whether its value is standard, and a
# reader is told each change; its tooltip says the same; each band's menu shows, beside every
# colour, what choosing it gives, marked with the series the read-back will then check it in,
# on the screen and to a reader as the item's description (tests/e2e/atspi_series.py).
#   series_e2e.sh path/to/zerelvo
set -euo pipefail
source "$(dirname "$0")/common.sh"
own_session_bus 110 "$0" "$@"
zerelvo=$1
begin_test

start_read_program "$zerelvo"
xdotool windowfocus --sync "$window"

series() { timeout 30 /usr/bin/python3 "$(dirname "$0")/atspi_series.py" "$@" || fail "AT-SPI, $*"; }
# The four-band indicators' centres on the picture (y 163), first band first; the read-back's middle.
readonly FOUR=(203 221 231 263) READ_BACK_X=233 READ_BACK_Y=187
at() { echo mousemove $((win_x + $1)) $((win_y + $2)); }
# Every pattern matches a line of the open menu as tesseract reads it.
menu_reads() { # pattern...
    shot
    ocr_lines $((menu_x - win_x)) $((menu_y - win_y)) "$menu_w" "$menu_h" 75 >"$work/menu.txt"
    seen="it reads: $(paste -sd '|' "$work/menu.txt")"
    local pattern
    for pattern in "$@"; do grep -q -- "$pattern" "$work/menu.txt" || return 1; done
}

# A standard value: 4700, E24's at ± % 5.
click "$VALUE_X" "$VALUE_Y"
readonly STANDARD="E24 serisinde standart değer. Tolerans aralığı: 4465 – 4935 ohm"
series read-back "4700 ohm" "$STANDARD" -- type --delay 50 4700
# shellcheck disable=SC2046 # the words of the move
series tooltip "$STANDARD" -- $(at "$READ_BACK_X" "$READ_BACK_Y")
pass "4700: standard in E24, as the read-back's description and its tooltip say"
# The multiplier's menu: each colour with the value it gives, all standard; gold gives none.
# shellcheck disable=SC2046
series hints "Siyah=47 ohm E24" "Kahverengi=470 ohm E24" "Kırmızı=4700 ohm E24" "Turuncu=47000 ohm E24" \
    "Sarı=470000 ohm E24" "Yeşil=4700000 ohm E24" "Mavi=47000000 ohm E24" "Altın=" -- \
    $(at "${FOUR[2]}" 163) click 1
wait_until 5 "the band's menu shows" menu_window
wait_for_screen 5 "the multipliers' values beside their names, the longest whole" \
    menu_reads " 4700 ohm E24$" " 47000000 ohm E24$"
[[ -n ${E2E_KEEP:-} ]] && cp "$work/shot.png" "$E2E_KEEP/zerelvo-band-hints.png"
echo "the third band's menu, as tesseract reads it:"
sed 's/^/    /' "$work/menu.txt"
xdotool key Escape
wait_until 5 "the band's menu closes" no_menu
pass "the third band's menu shows what each colour gives, marked E24, and a reader hears it as each item's description"

# A value that is none: 4800, between E24's 4700 and 5100.
xdotool key --delay 80 shift+F10 t
series read-back "4800 ohm" "E24 serisinde standart değer değil. En yakın standart değerler: 4700 ve 5100 ohm. \
Tolerans aralığı: 4560 – 5040 ohm" -- type --delay 50 4800
pass "4800: not in E24, its neighbours 4700 and 5100"

# Below 10 ohm: 4, yellow, black, gold, between E24's 3,9 and 4,3.
xdotool key --delay 80 shift+F10 t
series read-back "4 ohm" "E24 serisinde standart değer değil. En yakın standart değerler: 3,9 ve 4,3 ohm. \
Tolerans aralığı: 3,8 – 4,2 ohm" -- type 4
pass "4 ohm: not in E24, its neighbours 3,9 and 4,3"

# ± % 20, the tolerance list's last item: the series is E6, whose neighbours of 4 are 3,3 and 4,7.
series read-back "4 ohm" "E6 serisinde standart değer değil. En yakın standart değerler: 3,3 ve 4,7 ohm. \
Tolerans aralığı: 3,2 – 4,8 ohm" -- key --delay 80 Tab End
pass "at ± % 20, 4 ohm: not in E6, its neighbours 3,3 and 4,7"
# The first band's menu: a new value puts the tolerance back on ± % 5, so its values are marked
# with E24; yellow, shown, writes nothing new and keeps ± % 20.
# shellcheck disable=SC2046
series hints "Siyah=0 ohm" "Kahverengi=1 ohm E24" "Kırmızı=2 ohm E24" "Turuncu=3 ohm E24" "Sarı=4 ohm" \
    "Yeşil=5 ohm" "Mavi=6 ohm" "Mor=7 ohm" "Gri=8 ohm" "Beyaz=9 ohm" -- $(at "${FOUR[0]}" 163) click 1
series read-back "1 ohm" "E24 serisinde standart değer. Tolerans aralığı: 0,95 – 1,05 ohm" -- key k
wait_until 5 "the band's menu closes" no_menu
pass "at ± % 20 the first band's menu marks E24, and brown chosen reads back 1 ohm, standard in E24"

# ± % 0,05 on the five-band page, the list's first item: 4990 is E192's.
xdotool key ctrl+Tab
click "$VALUE_X" "$VALUE_Y"
series read-back "4990 ohm" "E24 serisinde standart değer değil. En yakın standart değerler: 4700 ve 5100 ohm. \
Tolerans aralığı: 4740,5 – 5239,5 ohm" -- type --delay 50 4990
series read-back "4990 ohm" "E192 serisinde standart değer. Tolerans aralığı: 4987,505 – 4992,495 ohm" -- \
    key --delay 80 Tab Home
pass "at ± % 0,05, 4990: standard in E192"
# The multiplier's submenu in the value field's menu: the five-band page keeps its tolerance.
series hints "Siyah=499 ohm E192" "Kahverengi=4990 ohm E192" "Kırmızı=49900 ohm E192" "Turuncu=499000 ohm E192" \
    "Sarı=4990000 ohm E192" "Yeşil=49900000 ohm E192" "Mavi=" "Altın=" "Gümüş=" -- \
    key --delay 80 shift+Tab shift+F10 4
xdotool key --delay 80 Escape Escape
wait_until 5 "the value field's menu closes" no_menu
pass "the five-band multiplier's submenu marks E192 at ± % 0,05"

# The about page: no value shown, no series spoken of.
series plain -- key ctrl+Tab
pass "on the about page neither read-back speaks of a series"

stop "$app_pid"
app_pid=
echo "series e2e: all checks passed"
