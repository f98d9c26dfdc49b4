#!/usr/bin/env bash
# The window on Wayland, natively, with no X server: a headless weston of our own, the program
# on it with the protocol traced (WAYLAND_DEBUG=1). From the trace: the title turns by one
# letter about every 500 ms and the window is fixed at 325 x 226; from weston's screenshot:
# the window is drawn. The program prints no warning. Skips (status 77) without weston.
#   wayland_e2e.sh path/to/zerelvo
set -euo pipefail
zerelvo=$1

for tool in weston weston-screenshooter; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed; scripts/install-deps.sh test installs weston"
        exit 77
    fi
done

# A session bus of our own, so nothing reaches the desktop the test may run in.
source "$(dirname "$0")/common.sh"
own_session_bus 55 "$0" "$@"

begin_test

# Weston's socket in the test's runtime folder; no X display to fall back on.
unset DISPLAY WAYLAND_SOCKET
export WAYLAND_DISPLAY=zerelvo-e2e
# A plain green desktop without panel or animations, so the window stands out in the
# screenshot. --debug lets any client use the screenshooter; weston says so on its log.
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0

[shell]
background-color=0xff00ff00
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
INI
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" \
    --config="$work/weston.ini" --debug --log="$work/weston.log" >/dev/null 2>&1 &
wait_until 10 "weston starts" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
pass "weston $(weston --version | grep -o '[0-9.]*$') headless on $WAYLAND_DISPLAY"

LC_ALL=$program_locale QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$zerelvo" >"$work/app.out" 2>"$work/app.log" &
app_pid=$!
titles() { grep -a 'xdg_toplevel@[0-9]*\.set_title(' "$work/app.log" || true; }
# Six titles: the first and five turns, about three seconds.
six_titles() {
    ! ended "$app_pid" || fail "the program ended: $(grep -av '^\[' "$work/app.log" | head -3)"
    seen="$(titles | wc -l) titles"
    (($(titles | wc -l) >= 6))
}
wait_until 15 "six titles" six_titles

# The screenshot: the window is what is not desktop. The decorations that Qt draws itself
# are as wide on the left, the right and the bottom; the title bar takes the rest.
weston_shot() {
    rm -rf "$work/shots" && mkdir "$work/shots"
    (cd "$work/shots" && timeout 10 weston-screenshooter) || fail "weston-screenshooter failed"
    mv "$work"/shots/*.png "$work/shot.png" || fail "weston-screenshooter wrote no picture"
}
shot_command=weston_shot
window_drawn_right() {
    box=$(convert "$work/shot.png" -format '%@' info:)
    read -r box_w box_h box_x box_y < <(tr 'x+' '  ' <<<"$box")
    seen="the window on the screenshot is $box"
    ((box_w >= 325 && box_h >= 226)) || return 1
    local border=$(((box_w - 325) / 2))
    win_x=$((box_x + border))
    win_y=$((box_y + box_h - 226 - border))
    shows "231 163 body" "203 163 body" "221 163 body" "263 163 body" "226 65 FFFFFF" || return 1
    seen="the desktop is not green"
    [[ $(convert "$work/shot.png" -format '%[hex:p{0,0}]' info:) == 00FF00* ]]
}
wait_for_screen 10 "the window drawn: the resistor's body, no band painted, the value field white, on the green desktop" \
    window_drawn_right
pass "screenshot: window $box, resistor body #$(pixel 231 163), no band painted, value field white"
stop "$app_pid"
app_pid=

# Natively on Wayland, and not a word on stderr besides the protocol trace.
grep -aq 'xdg_wm_base' "$work/app.log" || fail "the program did not speak xdg-shell"
warnings=$(grep -av '^\[ *[0-9]*\.[0-9]*\] ' "$work/app.log" || true)
[[ -z $warnings ]] || fail "the program printed: $warnings"
# The desktop finds the window's name and icon through its desktop entry.
grep -aq "xdg_toplevel@[0-9]*\.set_app_id(\"${ZERELVO_APP_ID//./\\.}\")" "$work/app.log" ||
    fail "the window's app id is not the desktop entry's name, $ZERELVO_APP_ID"
pass "native Wayland window (xdg_toplevel, app id $ZERELVO_APP_ID), no warning"

# Fixed size: the minimum and the maximum are the form's 325 x 226, every time they are set.
for what in min max; do
    sizes=$(grep -ao "xdg_toplevel@[0-9]*\.set_${what}_size([0-9]*, [0-9]*)" "$work/app.log" | sed 's/.*(//; s/)//' | sort -u)
    [[ $sizes == "325, 226" ]] || fail "set_${what}_size: '${sizes//$'\n'/; }'"
done
pass "set_min_size and set_max_size: 325 x 226"

# Each title is the one before turned left by one letter ("ç" is one letter), about every
# 500 ms: the median step and the mean of all within 400 to 700 ms. A single step may be
# shorter: a tick that a busy machine delays, the timer brings the next one forward.
# The trace's time stamps are the wall clock's microseconds cut to 32 bits, in milliseconds:
# they run over every 4294967.296 ms (some 72 minutes), and a step across that moment is
# counted on from there, not as a negative one.
previous=""
steps=()
last_ms=""
while IFS= read -r line; do
    ms=$(sed 's/^\[ *\([0-9]*\.[0-9]*\)\].*/\1/' <<<"$line")
    title=$(sed 's/.*set_title("\(.*\)")$/\1/' <<<"$line")
    if [[ -n $previous ]]; then
        [[ $title == "${previous:1}${previous:0:1}" ]] || fail "title '$previous' -> '$title' is not one letter further"
        steps+=("$(awk -v a="$last_ms" -v b="$ms" 'BEGIN { d = b - a; if (d < 0) d += 4294967.296; printf "%d", d }')")
    fi
    previous=$title
    last_ms=$ms
done < <(titles)
sorted=$(printf '%s\n' "${steps[@]}" | sort -n)
median=$(sed -n "$(((${#steps[@]} + 1) / 2))p" <<<"$sorted")
mean=$((($(paste -sd+ <<<"$sorted")) / ${#steps[@]}))
((median >= 400 && median <= 700 && mean >= 400 && mean <= 700)) ||
    fail "title steps of $(tr '\n' ' ' <<<"$sorted")ms: median $median ms, mean $mean ms"
pass "${#steps[@]} title steps of one letter each, $(tr '\n' ' ' <<<"$sorted")ms (median $median, mean $mean); last title '$previous'"

echo "wayland e2e: all checks passed"
