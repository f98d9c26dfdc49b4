#!/usr/bin/env bash
# The window on Wayland, natively, with no X server: a headless weston of our own, the program
# on it with the protocol traced (WAYLAND_DEBUG=1). From the trace: the title turns by one
# letter about every 500 ms and the window is fixed at 325 x 226; from weston's screenshot:
# the window is drawn. The program prints no warning. Skips (status 77) without weston.
#   wayland_e2e.sh path/to/zerelvo
set -euo pipefail
zerelvo=$1
export LC_ALL=C.UTF-8

for tool in weston weston-screenshooter; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed; scripts/install-deps.sh test installs weston"
        exit 77
    fi
done

# A session bus of our own, so nothing reaches the desktop the test may run in.
source "$(dirname "$0")/common.sh"
own_session_bus 55 "$0" "$@"

work=$(mktemp -d)
stop() { # pid: asks it to end, waits at most 5 s, then kills it
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
cleanup() {
    [[ -n ${app_pid:-} ]] && stop "$app_pid"
    [[ -n ${weston_pid:-} ]] && stop "$weston_pid"
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    for log in weston.log app.log; do
        [[ -f $work/$log ]] && { echo "--- last lines of $log" >&2; tail -5 "$work/$log" >&2; }
    done
    [[ -f $work/shot.png ]] && cp "$work/shot.png" "${E2E_KEEP:-/tmp}/zerelvo-wayland-failure.png" &&
        echo "screenshot kept in ${E2E_KEEP:-/tmp}/zerelvo-wayland-failure.png" >&2
    exit 1
}
pass() { echo "ok: $*"; }

# Weston's own folder, its socket in it; no X display to fall back on.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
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
weston_pid=$!
for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && break; sleep 0.1; done
[[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] || fail "weston did not start"
pass "weston $(weston --version | grep -o '[0-9.]*$') headless on $WAYLAND_DISPLAY"

QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$zerelvo" >"$work/app.out" 2>"$work/app.log" &
app_pid=$!
titles() { grep -a 'xdg_toplevel@[0-9]*\.set_title(' "$work/app.log" || true; }
# Six titles: the first and five turns, about three seconds.
for _ in $(seq 150); do
    (($(titles | wc -l) >= 6)) && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(grep -av '^\[' "$work/app.log" | head -3)"
    sleep 0.1
done
(($(titles | wc -l) >= 6)) || fail "fewer than six titles in 15 s"

mkdir "$work/shots"
(cd "$work/shots" && timeout 10 weston-screenshooter) || fail "weston-screenshooter failed"
mv "$work"/shots/*.png "$work/shot.png" || fail "weston-screenshooter wrote no picture"
stop "$app_pid"
app_pid=

# Natively on Wayland, and not a word on stderr besides the protocol trace.
grep -aq 'xdg_wm_base' "$work/app.log" || fail "the program did not speak xdg-shell"
warnings=$(grep -av '^\[ *[0-9]*\.[0-9]*\] ' "$work/app.log" || true)
[[ -z $warnings ]] || fail "the program printed: $warnings"
# The desktop finds the window's name and icon through its desktop entry.
grep -aq 'xdg_toplevel@[0-9]*\.set_app_id("example\.zerelvo\.Zerelvo")' "$work/app.log" ||
    fail "the window's app id is not the desktop entry's name"
pass "native Wayland window (xdg_toplevel, app id example.zerelvo.Zerelvo), no warning"

# Fixed size: the minimum and the maximum are the form's 325 x 226, every time they are set.
for what in min max; do
    sizes=$(grep -ao "xdg_toplevel@[0-9]*\.set_${what}_size([0-9]*, [0-9]*)" "$work/app.log" | sed 's/.*(//; s/)//' | sort -u)
    [[ $sizes == "325, 226" ]] || fail "set_${what}_size: '${sizes//$'\n'/; }'"
done
pass "set_min_size and set_max_size: 325 x 226"

# Each title is the one before turned left by one letter ("ç" is one letter), about every
# 500 ms: never faster than 400 ms, and a median step within 400 to 700 ms.
previous=""
steps=()
last_ms=""
while IFS= read -r line; do
    ms=$(sed 's/^\[ *\([0-9]*\.[0-9]*\)\].*/\1/' <<<"$line")
    title=$(sed 's/.*set_title("\(.*\)")$/\1/' <<<"$line")
    if [[ -n $previous ]]; then
        [[ $title == "${previous:1}${previous:0:1}" ]] || fail "title '$previous' -> '$title' is not one letter further"
        steps+=("$(awk -v a="$last_ms" -v b="$ms" 'BEGIN { printf "%d", b - a }')")
    fi
    previous=$title
    last_ms=$ms
done < <(titles)
sorted=$(printf '%s\n' "${steps[@]}" | sort -n)
fastest=$(head -1 <<<"$sorted")
median=$(sed -n "$(((${#steps[@]} + 1) / 2))p" <<<"$sorted")
((fastest >= 400 && median >= 400 && median <= 700)) || fail "title steps of $(tr '\n' ' ' <<<"$sorted")ms"
pass "${#steps[@]} title steps of one letter each, $(tr '\n' ' ' <<<"$sorted")ms; last title '$previous'"

# The screenshot: the window is what is not desktop. The decorations that Qt draws itself
# are as wide on the left, the right and the bottom; the title bar takes the rest.
box=$(convert "$work/shot.png" -format '%@' info:)
read -r box_w box_h box_x box_y < <(tr 'x+' '  ' <<<"$box")
((box_w >= 325 && box_h >= 226)) || fail "the window on the screenshot is $box"
border=$(((box_w - 325) / 2))
client_x=$((box_x + border))
client_y=$((box_y + box_h - 226 - border))
pixel() { # x y (relative to the window's client area) -> RRGGBB
    convert "$work/shot.png" -crop "1x1+$((client_x + $1))+$((client_y + $2))" -depth 8 txt:- |
        tail -1 | grep -o '#[0-9A-F]\{6\}' | tr -d '#'
}
light_brown() { # RRGGBB
    local r=$((16#${1:0:2})) g=$((16#${1:2:2})) b=$((16#${1:4:2}))
    ((r > 150 && r >= g && g > b && r - b > 30))
}
body=$(pixel 231 163)
light_brown "$body" || fail "resistor body at its centre is #$body"
for band in "203 163" "221 163" "263 163"; do
    seen=$(pixel $band)
    light_brown "$seen" || fail "a band indicator is painted at $band (#$seen) before any value"
done
field=$(pixel 226 65)
[[ $field == FFFFFF ]] || fail "the four-band value field is #$field, not white"
desktop=$(convert "$work/shot.png" -crop 1x1+0+0 -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}')
[[ $desktop == "#00FF00" ]] || fail "the desktop is $desktop"
pass "screenshot: window $box, resistor body #$body, no band painted, value field white"
echo "wayland e2e: all checks passed"
