#!/usr/bin/env bash
# Reading a resistor off a photo with zerelvo.exe under Wine, as a person does it, on an Xvfb and
# in a Wine prefix of its own: in the value field, Shift+F10 and F ("Fotoğraftan Oku…"), the
# photo's path typed into the shell's file dialog and Enter; the reading window opens over the
# window; Enter ("Kullan") puts its first proposal on the page, whose bands and read-back show
# it; again over another value with Escape ("İptal"), which changes nothing; then a photo on the clipboard, pasted
# with Shift+F10 and Y ("Yapıştır"). The photo is one of the labelled MIT photos whose reading
# holds with margin (tests/vision/photos).
#   reading_e2e_wine.sh SHARED_WINE_DIR WORK_DIR zerelvo.exe PHOTO
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/common.sh"
own_session_bus 150 "$0" "$@"
source "$here/../wine/wine_env.sh"
source "$here/wine_window.sh"
shared=$1 work=$2 program=$3 photo=$4

wine_begin_test "$shared"
start_xvfb 1024 768
start_zerelvo "$program"
cp "$photo" "$work/resistor.jpg"
path=$(winepath -w "$work/resistor.jpg")

reading_window() { xdotool search --onlyvisible --name '^Fotoğraftan Oku$' >/dev/null 2>&1; }
dialog_window() { xdotool search --onlyvisible --name '^Fotoğraf Seç$' >/dev/null 2>&1; }
gone() { ! "$@"; }

# 4B-22K-T5.jpg: red, red, orange, gold; 22 kohm.
readonly RED=FF0000 ORANGE=FF8000 GOLD=C7C17A
click $W_VALUE_X $W_VALUE_Y
xdotool key --delay 60 shift+F10 f
wait_until 10 "the file dialog opens" dialog_window
pass "Shift+F10, F: the file dialog 'Fotoğraf Seç'"
xdotool type --delay 20 "$path"
xdotool key Return
wait_until 15 "the reading window opens" reading_window
pass "the path typed, Enter: the reading window"
xdotool key Return
wait_until 10 "the reading window closes after Enter" gone reading_window
xdotool mousemove $((win_x + 2)) $((win_y + 2))
wait_for_screen 5 "red, red, orange, gold painted" bands four $RED $RED $ORANGE $GOLD
wait_for_screen 5 "the read-back of 22000" reads "${W_READ_BACK[@]}" '*22000ohm*'
pass "Enter (Kullan): red, red, orange, gold; reads back '$seen'"

# Escape: nothing changes. 47 typed over the value, then the same photo again, from the
# multiplier's menu, by a click.
click $W_VALUE_X $W_VALUE_Y
xdotool key --delay 40 ctrl+Home shift+End 4 7
wait_for_screen 5 "47 typed: yellow, violet, black" bands four FFFF00 A21A97 000000
click "${W_FOUR_BANDS[2]}" $W_BAND_Y
xdotool key --delay 60 f
wait_until 10 "the file dialog opens from the band's menu" dialog_window
xdotool type --delay 20 "$path"
xdotool key Return
wait_until 15 "the reading window opens again" reading_window
xdotool key Escape
wait_until 10 "the reading window closes after Escape" gone reading_window
xdotool mousemove $((win_x + 2)) $((win_y + 2))
wait_for_screen 5 "the bands as they were" bands four FFFF00 A21A97 000000 $GOLD
wait_for_screen 5 "the read-back as it was" reads "${W_READ_BACK[@]}" '*47ohm*'
pass "Escape (İptal) changed nothing"

# A photo on the clipboard as another program puts it there, pasted into the emptied field.
click $W_VALUE_X $W_VALUE_Y
xdotool key --delay 40 ctrl+Home shift+End BackSpace
wait_for_screen 5 "the emptied field" unpainted four
convert "$photo" "$work/resistor.png"
stop_clipboard
xclip -selection clipboard -t image/png -quiet -i "$work/resistor.png" >/dev/null 2>&1 &
clip_pid=$!
xdotool key --delay 60 shift+F10 y
wait_until 15 "the reading window opens for the pasted photo" reading_window
xdotool key Return
wait_until 10 "the reading window closes" gone reading_window
xdotool mousemove $((win_x + 2)) $((win_y + 2))
wait_for_screen 5 "the pasted photo's red, red, orange, gold" bands four $RED $RED $ORANGE $GOLD
pass "a pasted photo read: red, red, orange, gold"
stop_clipboard

close_zerelvo
echo "reading a photo in zerelvo.exe under Wine: all checks passed"
