#!/usr/bin/env bash
# The other ways into a value field, taken as a user takes them in a real X server: characters
# composed with dead keys and the Compose key, a drop from another program, and a screen
# reader's editing calls over the AT-SPI bus. Each keeps the field's rules: typed characters
# pass the key filter, and nothing leaves more than eight characters.
#   value_ways_e2e.sh path/to/zerelvo path/to/drag_source
set -euo pipefail
here=$(dirname "$0")
source "$here/common.sh"
own_session_bus 110 "$0" "$@"
zerelvo=$1
drag_source=$2
begin_test

start_xvfb 1024 768
# The dead keys and the Compose key on the keyboard before the program starts, as on a keyboard
# that has them. Xvfb's own keymap lacks them, and xdotool would bind each to a spare key for
# the one press and unbind it after: a program that reads the press after the unbinding sees
# no key at all, and the digits meant for the composition go into the field.
xmodmap -e 'keycode any = dead_circumflex' -e 'keycode any = dead_acute' -e 'keycode any = Multi_key'
keymap=$(xmodmap -pke)
for keysym in dead_circumflex dead_acute Multi_key; do
    grep -qw "$keysym" <<<"$keymap" || fail "$keysym is not in the keymap"
done
start_a11y_bus
start_program env LC_ALL="$program_locale" QT_QPA_PLATFORM=xcb "$zerelvo"

# Band places on the four-band page: first digit, second digit, multiplier.
bands() { shows "203 163 $1" "221 163 $2" "231 163 $3"; }
readonly BROWN=800000 RED=FF0000 YELLOW=FFFF00 VIOLET=A21A97 BLUE=0000FF BLACK=000000

# Composed characters: "¹" (dead circumflex, 1), "½" (Compose, 1, 2) and "é" (dead acute, e)
# are swallowed as typed letters are; the 0 after them makes 470, whose multiplier is brown.
# Had any of them gone in, the multiplier would count it.
click "$VALUE_X" "$VALUE_Y"
xdotool type --delay 40 47
wait_for_screen 10 "47 painted" bands "$YELLOW" "$VIOLET" "$BLACK"
xdotool key --delay 40 dead_circumflex 1 Multi_key 1 2 dead_acute e 0
wait_for_screen 10 "dead keys and Compose type nothing: 470" bands "$YELLOW" "$VIOLET" "$BROWN"
pass "dead circumflex 1, Compose 1 2 and dead acute e typed nothing; 0 after them made 470"

# A drop that does not fit: twelve characters dragged from another program onto the emptied
# field. The field takes the first eight, and tells the source it copied them, so the source
# keeps its text.
xdotool key ctrl+a BackSpace BackSpace BackSpace End BackSpace BackSpace BackSpace
wait_for_screen 10 "the field emptied" shows "203 163 body"
"$drag_source" 123456789012 >"$work/drag.out" 2>"$work/drag.log" &
drag_pid=$!
source_window() { source_id=$(xdotool search --onlyvisible --name 'Sürükle' 2>/dev/null | head -1) && [[ -n $source_id ]]; }
wait_until 10 "the drag source's window" source_window
xdotool mousemove 100 40 mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove $((100 + step * 10)) $((40 + step * 10))
done
# Over the field, until the source hears that the field would take the drop; a person lets go
# once the pointer says so.
over_the_field() {
    xdotool mousemove $((win_x + VALUE_X + RANDOM % 20)) $((win_y + VALUE_Y))
    grep -q '^Over' "$work/drag.out"
}
wait_until 10 "the field would take the drop" over_the_field
xdotool mouseup 1
drag_reported() { seen=$(grep -v '^Over' "$work/drag.out") && [[ -n $seen ]]; }
wait_until 10 "the drag source hears how the drop went" drag_reported
[[ $seen == "Copy|123456789012" ]] || fail "the drag source was told '$seen', expected a copy and its text kept"
wait_for_screen 10 "12345678 dropped" bands "$BROWN" "$RED" "$BLUE"
pass "twelve characters dropped: eight went in, the source was told Copy and kept its text"

# A screen reader's editing calls go the way of a paste.
timeout 60 /usr/bin/python3 "$here/atspi_edit.py" || fail "editing over AT-SPI"
wait_for_screen 10 "12345674 painted" bands "$BROWN" "$RED" "$BLUE"
pass "the field's bands follow what the reader wrote"
