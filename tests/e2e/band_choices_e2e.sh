#!/usr/bin/env bash
# The settable bands as a new user tries them, with the keyboard, the mouse and a screen reader:
# a band chosen on a field just emptied starts from black, never from the digits deleted; a
# band's menu left open while a reader's action turns the page closes and writes nothing; a
# digit typed after a choice goes at the end; a choice is an undo step (Geri Al, Alt+Backspace);
# and what a reader hears: the band buttons in band order, a submenu opening on the colour its
# band shows, the focus back on the value field once a menu closes (tests/e2e/atspi_bands.py).
#   band_choices_e2e.sh path/to/zerelvo
set -euo pipefail
source "$(dirname "$0")/common.sh"
own_session_bus 110 "$0" "$@"
zerelvo=$1
begin_test

start_read_program "$zerelvo"
xdotool windowfocus --sync "$window"

bands() { timeout 30 /usr/bin/python3 "$(dirname "$0")/atspi_bands.py" "$@" || fail "AT-SPI, $*"; }
# The band indicators' centres on the pictures (y 163), first band first.
readonly FOUR=(203 221 231 263) FIVE=(205 221 231 242 263)
# Opens the band's menu with a click at its place, whose item NAME is enabled, and checked when
# STATE says so.
open_band() { # x name state
    bands menu-item "$2" "$3" -- mousemove $((win_x + $1)) $((win_y + 163)) click 1
}

bands order

# An emptied field: 4900 typed, then Tümünü Seç from the field's menu and Delete. The third
# band's menu checks black, which it shows (nothing), never the red its hidden indicator keeps;
# black chosen writes 00, never the 49 deleted.
click "$VALUE_X" "$VALUE_Y"
xdotool type --delay 50 4900
bands fields 4900 ""
xdotool key --delay 80 shift+F10 t Delete
bands fields "" ""
open_band "${FOUR[2]}" Siyah checked
xdotool key s
bands fields 00 ""
wait_until 5 "the band's menu closes" no_menu
pass "a band chosen on a field emptied by Tümünü Seç and Delete starts from black: 00"

# Emptied by showing the other page: 4301, the five-band page and back; red on the first band
# gives 20, never 23000.
xdotool key --delay 80 shift+F10 t
xdotool type --delay 50 4301
bands fields 4301 ""
xdotool key --delay 80 ctrl+Tab ctrl+shift+Tab
bands fields "" ""
open_band "${FOUR[0]}" Siyah checked
xdotool key r
bands fields 20 ""
pass "a band chosen on a field emptied by a page switch starts from black: 20"

# The caret after a choice, and the choice an undo step: 47, then brown on the first band by
# the field's submenu gives 17, and a 0 typed goes at the end.
click "$VALUE_X" "$VALUE_Y"
xdotool key --delay 80 shift+F10 t
xdotool type --delay 50 47
xdotool key --delay 80 shift+F10 1 k
bands fields 17 ""
xdotool type --delay 50 0
bands fields 170 ""
pass "a digit typed after a band choice goes at the end: 170"
xdotool key --delay 80 shift+F10 1 r
bands fields 270 ""
bands menu-item "Geri Al" enabled -- key shift+F10
xdotool key Escape
wait_until 5 "the field's menu closes" no_menu
xdotool key alt+BackSpace
bands fields 170 ""
xdotool key --delay 80 shift+F10 g
bands fields 270 ""
pass "a band choice is an undo step: Geri Al enabled, Alt+Backspace undoes it, Geri Al redoes it"

# What a reader hears of the menus: the field's submenu of a band opens on the colour the band
# shows (red), as the band button's own action does; the focus comes back to the field once a
# menu closes, by Escape or by a choice, the band's menu too.
bands starts-on Kırmızı -- key --delay 80 shift+F10 1
bands focus-back -- key --delay 80 Escape Escape
bands focus-back -- key --delay 80 shift+F10 Escape
bands focus-back -- key --delay 80 shift+F10 1 k
bands fields 170 ""
open_band "${FOUR[1]}" Mor checked
bands focus-back -- key Escape
pass "a reader: the submenu opens on the band's colour, the focus comes back to the field after each menu"

# A band's menu left open while a reader's action brings the other page to the front: it
# closes, and M (Mavi) writes into neither page.
xdotool key ctrl+Tab
xdotool type --delay 50 47991234
bands fields "" 47991234
open_band "${FIVE[0]}" Sarı checked
bands press-tab "4 Renk"
wait_until 5 "the band's menu closes with its page" no_menu
xdotool key m
bands fields "" ""
wait_for_screen 5 "the four-band page, its bands hidden" shows "$BAND_PAGE"
pass "a band's menu left open across a page switch closes and writes nothing"

stop "$app_pid"
app_pid=
echo "band choices e2e: all checks passed"
