#!/usr/bin/env bash
# A resistor read off a photo, as a person does it with the keyboard and the mouse in a real X
# server, a screen reader listening: "Fotoğraftan Oku…" in the value field's menu opens the file
# dialog, the path typed and Enter; the reading window lists the proposals, read over the AT-SPI
# bus (tests/e2e/atspi_reading.py), and Enter uses the first, the five-band page then showing its
# bands, value and read-back. A photo's file dropped from another program on the window, and
# an image pasted into the value field, open it the same way; Escape is İptal and changes
# nothing; a file that is no photo, and a photo of no resistor, say so.
#   reading_e2e.sh path/to/zerelvo path/to/draw_resistor path/to/drag_source photos-folder
set -euo pipefail
here=$(dirname "$0")
source "$here/common.sh"
own_session_bus 110 "$0" "$@"
zerelvo=$1
draw_resistor=$2
drag_source=$3
photos=$4
begin_test

start_read_program "$zerelvo"
xdotool windowfocus --sync "$window"

reading() { timeout 30 /usr/bin/python3 "$here/atspi_reading.py" "$@" || fail "AT-SPI, reading window: $*"; }
readonly FOUR=(203 221 231 263) FIVE=(205 221 231 242 263)
readonly BLACK=000000 BROWN=800000 RED=FF0000 ORANGE=FF8000 YELLOW=FFFF00 VIOLET=A21A97 GOLD=C7C17A
bands_show() { # "x..." colour...
    local -a xs places=()
    read -ra xs <<<"$1"
    shift
    local i=0 colour
    for colour in "$@"; do
        places+=("${xs[i]} 163 $colour")
        i=$((i + 1))
    done
    shows "${places[@]}"
}
four_show() { bands_show "${FOUR[*]}" "$@"; }
five_show() { bands_show "${FIVE[*]}" "$@"; }
titled() { # title: a window of the program so titled shows; its id in $titled_window
    titled_window=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "^$1\$" 2>/dev/null | head -1)
    [[ -n $titled_window ]]
}
no_window_titled() { ! titled "$1"; }
# A new window gets the input focus, as a window manager gives it; Xvfb has none.
focus_titled() { # title
    wait_until 20 "the window '$1'" titled "$1"
    xdotool windowfocus --sync "$titled_window"
}

# The file dialog, once "Fotoğraftan Oku…" has opened it: the path typed into its name field,
# and Enter.
choose_in_dialog() { # file
    focus_titled "Fotoğraf Seç"
    xdotool type --delay 20 "$1"
    xdotool key Return
}
# "Fotoğraftan Oku…" from the value field's menu, opened with Shift+F10, and the file chosen.
open_from_value_menu() { # file
    click "$VALUE_X" "$VALUE_Y"
    xdotool key --delay 80 shift+F10 f
    choose_in_dialog "$1"
}

# The X clipboard, owned by an xclip of our own as common.sh's clipboard_from owns it: the PNG
# file as an image, as an image viewer copies one.
clipboard_image() { # file
    stop_clipboard
    xclip -selection clipboard -t image/png -i "$1" >/dev/null 2>&1 &
    clip_pid=$!
    wait_until 10 "the clipboard offers ${1##*/} as an image" offers_image
}
offers_image() { timeout 5 xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx image/png; }

# Photos drawn as the reader's own tests draw them: a five-band 4700 ohm ± % 1 (yellow, violet,
# black, brown, brown) and a four-band 1000 ohm (brown, black, red, gold).
"$draw_resistor" "$work/five.png" 4 7 0 1 1 || fail "drawing the five-band photo"
"$draw_resistor" "$work/four.png" 1 0 2 10 || fail "drawing the four-band photo"

# The file dialog from the value field's menu.
open_from_value_menu "$work/five.png"
wait_for_screen 10 "the file dialog closes" no_window_titled "Fotoğraf Seç"
focus_titled "Fotoğraftan Oku"
reading proposals "Sarı, Mor, Siyah, Kahverengi, Kahverengi: 4700 ohm, ± % 1, emin"
shot
[[ -n ${E2E_KEEP:-} ]] && cp "$work/shot.png" "$E2E_KEEP/zerelvo-reading-window.png"
xdotool key Return
reading gone
wait_for_screen 10 "the five-band page shows the proposal's bands" \
    five_show "$YELLOW" "$VIOLET" "$BLACK" "$BROWN" "$BROWN"
reading page 4700 "4700 ohm"
pass "a photo opened from the value field's menu: Enter used its first proposal, the five-band page shows 4700 ohm"

# A photo's file dragged from another program (tests/e2e/drag_source.cpp) and dropped at a
# window-relative place, once the window has said it would take it.
drop_file() { # file x y
    "$drag_source" --file "$1" >"$work/drag.out" 2>"$work/drag.log" &
    drag_pid=$!
    wait_until 10 "the drag source's window" source_window
    xdotool mousemove 100 40 mousedown 1
    for step in 1 2 3 4 5; do
        xdotool mousemove $((100 + step * 10)) $((40 + step * 10))
    done
    drop_x=$2 drop_y=$3
    wait_until 10 "the window would take the photo at $2, $3" over_the_window
    xdotool mouseup 1
}
source_window() { xdotool search --onlyvisible --name 'Sürükle' >/dev/null 2>&1; }
over_the_window() {
    xdotool mousemove $((win_x + drop_x + RANDOM % 10)) $((win_y + drop_y))
    grep -q '^Over' "$work/drag.out"
}

# Dropped on the window, over the resistor's picture: the MIT photo of a 22 kiloohm resistor,
# read on the four-band page it asks for.
drop_file "$photos/4B-22K-T5.jpg" 120 150
focus_titled "Fotoğraftan Oku"
reading proposals "Kırmızı, Kırmızı, Turuncu, Altın: 22000 ohm, ± % 5, E24, emin"
drag_reported() { seen=$(grep -v '^Over' "$work/drag.out") && [[ -n $seen ]]; }
wait_until 10 "the drag source hears how the drop went" drag_reported
[[ $seen == Copy\|* ]] || fail "the drag source was told '$seen', expected a copy"
xdotool key Return
reading gone
wait_for_screen 10 "the four-band page shows the proposal's bands" four_show "$RED" "$RED" "$ORANGE" "$GOLD"
reading page 22000 "22000 ohm"
pass "a photo dropped on the window: its first proposal used, the four-band page shows 22000 ohm"
stop "$drag_pid"

# Dropped on the value field, which reads a photo rather than taking its name as text.
drop_file "$work/four.png" "$VALUE_X" "$VALUE_Y"
focus_titled "Fotoğraftan Oku"
reading proposals "Kahverengi, Siyah, Kırmızı, Altın: 1000 ohm, ± % 5, E24, emin"
xdotool key Escape
reading gone
reading page 22000 "22000 ohm"
stop "$drag_pid"
pass "a photo dropped on the value field read; Escape left the field as it was"

# An image on the clipboard, pasted with Shift+Insert into the value field; Escape is İptal.
clipboard_image "$work/four.png"
click "$VALUE_X" "$VALUE_Y"
xdotool key shift+Insert
focus_titled "Fotoğraftan Oku"
reading proposals "Kahverengi, Siyah, Kırmızı, Altın: 1000 ohm, ± % 5, E24, emin"
xdotool key Escape
reading gone
wait_for_screen 10 "İptal leaves the bands" four_show "$RED" "$RED" "$ORANGE" "$GOLD"
reading page 22000 "22000 ohm"
pass "an image pasted into the value field read; Escape (İptal) left the page as it was"

# The same from a band's menu, with İptal clicked: nothing changes either.
click "${FOUR[0]}" 163
wait_until 5 "the first band's menu" menu_window
xdotool key f
choose_in_dialog "$work/four.png"
focus_titled "Fotoğraftan Oku"
reading proposals "Kahverengi, Siyah, Kırmızı, Altın: 1000 ohm, ± % 5, E24, emin"
eval "$(xdotool getwindowgeometry --shell "$titled_window")"
# İptal, at the window's bottom right (form/reading_window.h: 397, 231, 75 by 23).
xdotool mousemove $((X + 434)) $((Y + 242)) click 1
reading gone
reading page 22000 "22000 ohm"
pass "İptal clicked in the window opened from a band's menu: the page is unchanged"

# A file that is no photo: the window says so, with nothing to use; Escape closes it.
printf 'no photo\n' >"$work/text.png"
open_from_value_menu "$work/text.png"
reading nothing "Bu dosya bir fotoğraf olarak okunamadı."
xdotool key Escape
reading gone
pass "a file that is no photo: the window says it cannot be read"

# A resistor no page can show, 0,68 ohm (blue, grey, silver, gold): the row says why, Kullan
# cannot be pressed and Enter does nothing; Escape closes the window. Its blue is unsure, violet
# its runner-up, and is read out so.
"$draw_resistor" "$work/small.png" 6 8 11 10 || fail "drawing the 0,68 ohm photo"
open_from_value_menu "$work/small.png"
focus_titled "Fotoğraftan Oku"
reading proposals "Mavi ya da Mor, Gri, Gümüş, Altın: 0,68 ohm, ± % 5, E24, emin" \
    "Değer alanı yalnızca tam sayı alır: 0,68 ohm sayfada gösterilemez."
xdotool key Return
reading proposals "Mavi ya da Mor, Gri, Gümüş, Altın: 0,68 ohm, ± % 5, E24, emin" \
    "Değer alanı yalnızca tam sayı alır: 0,68 ohm sayfada gösterilemez."
xdotool key Escape
reading gone
reading page 22000 "22000 ohm"
pass "0,68 ohm proposed with the reason no page can show it; Enter left the window open"

# A photo of no resistor, a plain ground, pasted with the value field's menu (Yapıştır): the
# window says so, with its hint.
convert -size 320x200 xc:'#ebebe8' "$work/plain.png"
clipboard_image "$work/plain.png"
click "$VALUE_X" "$VALUE_Y"
xdotool key --delay 80 shift+F10 y
focus_titled "Fotoğraftan Oku"
reading nothing "Fotoğrafta direnç bulunamadı."
shot
[[ -n ${E2E_KEEP:-} ]] && cp "$work/shot.png" "$E2E_KEEP/zerelvo-reading-nothing.png"
xdotool key Escape
reading gone
reading page 22000 "22000 ohm"
pass "a photo of no resistor: the window says none was found"

stop "$app_pid"
app_pid=
echo "reading e2e: all checks passed"
