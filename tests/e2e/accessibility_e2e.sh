#!/usr/bin/env bash
# The window as a screen reader hears it, read from outside the program over the AT-SPI bus
# (tests/e2e/atspi_read.py), and the value field's context menu as a person reads it, in
# Turkish. As on a desktop with a screen reader: a session bus of our own, the accessibility
# bus started by at-spi-bus-launcher, and its IsEnabled switched on before the program starts.
#   accessibility_e2e.sh path/to/zerelvo
set -euo pipefail
here=$(dirname "$0")
source "$here/common.sh"
own_session_bus 110 "$0" "$@"
zerelvo=$1
begin_test

start_read_program "$zerelvo"

read_window start
title_at_start=$(xdotool getwindowname "$window")

click "$VALUE_X" "$VALUE_Y"
xdotool type --delay 50 47
read_window typed
title_moved() { seen=$(xdotool getwindowname "$window") && [[ $seen != "$title_at_start" ]]; }
wait_until 3 "the title bar scrolls" title_moved
pass "the title bar scrolls while the window's accessible name stays"

# The context menu of the value field, part of its text selected and text on the clipboard, so
# that every item is enabled: six Turkish items, and beside them only the keys that work in the
# field. Items with no key stand alone on their line; the clipboard items end in Qt's Turkish
# names of Delete and Insert ("Sil", "Ekle"), so no Ctrl+Z, X, C or V can stand beside any item.
# Then a submenu a band, named by its place, with the submenu's arrow beside it, and the item
# that reads a photo.
# (A disabled item is drawn grey, as the widget tests check.)
menu_reads_right() {
    ocr_lines "$VALUE_X" "$VALUE_Y" 260 300 75 >"$work/menu.txt"
    seen="it reads: $(paste -sd '|' "$work/menu.txt")"
    [[ $(wc -l <"$work/menu.txt") -eq 11 ]] || return 1
    local alone item_key band
    for alone in "Geri Al" "Sil" "Tümünü Seç"; do
        grep -qx "$alone" "$work/menu.txt" || return 1
    done
    for item_key in "Kes:Sil" "Kopyala:Ekle" "Yapıştır:Ekle"; do
        grep -qx "${item_key%%:*} .*${item_key##*:}" "$work/menu.txt" || return 1
    done
    for band in 1 2 3 4; do
        grep -qx "$band\.Renk [>»]" "$work/menu.txt" || return 1
    done
    grep -q "^Fotoğraftan Oku" "$work/menu.txt"
}
clipboard_text 9
xdotool key Home shift+Right
click "$VALUE_X" "$VALUE_Y" 3
wait_for_screen 10 "the value field's menu: six items, each with the key that works or none, and the bands" \
    menu_reads_right
[[ -n ${E2E_KEEP:-} ]] && cp "$work/shot.png" "$E2E_KEEP/zerelvo-value-menu.png"
echo "context menu, as tesseract reads it:"
sed 's/^/    /' "$work/menu.txt"
pass "the value field's menu reads Geri Al, Kes, Kopyala, Yapıştır, Sil, Tümünü Seç, no Ctrl+Z/X/C/V, 1.Renk to 4.Renk, Fotoğraftan Oku…"
xdotool key Escape

click "$TAB_ABOUT" "$TAB_Y"
read_window about

# Qt's Turkish catalogue loaded without a word.
if grep -Ei 'translat|qtbase|\.qm' "$work/app.log"; then fail "the program complained at start"; fi
pass "started with Qt's Turkish catalogue and nothing on its error output about it"
