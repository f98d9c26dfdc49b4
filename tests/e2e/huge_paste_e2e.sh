#!/usr/bin/env bash
# Pastes of a huge clipboard into the four-band field of a program held to little address space,
# as a user makes them: the program goes on, showing the first eight digits (or, where memory
# runs out after all, a box that says so). Whatever came of it, the next paste pastes what the
# clipboard holds then, or tells why not: the same huge text once more, then "47", which must
# give 47: never the remains of the huge text, never nothing, and not a word from the toolkit's
# clipboard on the error output.
#   huge_paste_e2e.sh path/to/zerelvo
set -euo pipefail
zerelvo=$1
source "$(dirname "$0")/common.sh"
own_session_bus 110 "$0" "$@"
begin_test
start_xvfb 1024 768

# Band places on the four-band page: first digit, second digit, multiplier.
bands() { shows "203 163 $1" "221 163 $2" "231 163 $3"; }
readonly BROWN=800000 RED=FF0000 YELLOW=FFFF00 VIOLET=A21A97 BLUE=0000FF BLACK=000000

pasted_or_told() {
    ! ended "$app_pid" || fail "the huge paste ended the program: $(head -3 "$work/app.log")"
    box=
    if bands "$BROWN" "$RED" "$BLUE"; then
        outcome="the first eight digits painted: brown, red, blue"
        return 0
    fi
    box=$(xdotool search --onlyvisible --name "^Zerelvo v$ZERELVO_VERSION\$" 2>/dev/null | head -1) || true
    [[ -n $box ]] && outcome="a box"
}
empty_field() {
    click "$VALUE_X" "$VALUE_Y"
    xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
    wait_for_screen 10 "the field emptied" shows "203 163 body"
}
box_gone() { ! xdotool search --onlyvisible --name "^Zerelvo v$ZERELVO_VERSION\$" >/dev/null 2>&1; }

# Pastes the huge clipboard into the emptied field; closes the box, if one comes.
paste_huge() { # what
    empty_field
    xdotool key shift+Insert
    wait_for_screen 20 "$1: the pasted digits painted, or a box" pasted_or_told
    if [[ -n $box ]]; then
        eval "$(xdotool getwindowgeometry --shell --prefix BOX_ "$box")"
        win_x=$BOX_X win_y=$BOX_Y
        # The box's first line of text, right of its icon.
        wait_for_screen 10 "the box says the memory ran out" reads 55 4 $((BOX_WIDTH - 60)) 26 60 'Bellekyetmedi*'
        outcome+=" that reads '$seen'"
        # Closed by its button, at its bottom right.
        xdotool mousemove $((BOX_X + BOX_WIDTH - 45)) $((BOX_Y + BOX_HEIGHT - 25)) click 1
        wait_until 10 "the box closes" box_gone
        win_x=$window_x win_y=$window_y
    fi
    pass "$1: still running, $outcome"
}

# megabytes of digits, and the address space the program is held to (KiB)
# The limits are the program's address space on two cores. Its threads, their stacks and the
# allocator's arenas each follow the number of processors, so on a machine of many the program
# would not even start within them: it runs on the first two processors it may use.
read -r cpu_a cpu_b < <(python3 -c 'import os; print(*sorted(os.sched_getaffinity(0))[:2])')
for case in "20 560000" "150 470000"; do
    read -r megabytes limit <<<"$case"
    yes 1234567890 | tr -d '\n' | head -c $((megabytes * 1000000)) >"$work/digits" || true
    (ulimit -v "$limit" && exec taskset -c "$cpu_a,${cpu_b:-$cpu_a}" env LC_ALL="$program_locale" QT_QPA_PLATFORM=xcb "$zerelvo") >"$work/app.log" 2>&1 &
    app_pid=$!
    find_window
    window_x=$win_x window_y=$win_y
    clipboard_from "$work/digits"
    paste_huge "$megabytes MB pasted under ulimit -v $limit"
    paste_huge "the same $megabytes MB pasted again"

    # Then a paste of what the clipboard holds now, into the emptied field.
    clipboard_text 47
    empty_field
    xdotool key shift+Insert
    wait_for_screen 10 "47 pasted after the $megabytes MB" bands "$YELLOW" "$VIOLET" "$BLACK"
    ! ended "$app_pid" || fail "the program ended: $(head -3 "$work/app.log")"
    if [[ -s $work/app.log ]]; then
        fail "the program wrote $(wc -l <"$work/app.log") lines: $(sort "$work/app.log" | uniq -c | sort -rn | head -3)"
    fi
    pass "then 47 pasted as 47, and nothing on the error output"
    stop_clipboard
    stop "$app_pid"
    app_pid=
done
