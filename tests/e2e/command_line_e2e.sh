#!/usr/bin/env bash
# The command line as a user meets it: --help and --version answer in a shell with no display,
# anything else is refused in one line, a start without a display says so in one line and
# ends with status 1, never a core dump; and in a real X server, Qt's -reverse and
# -qwindowgeometry leave the window left to right and centred.
#   command_line_e2e.sh path/to/zerelvo
set -euo pipefail
zerelvo=$1
source "$(dirname "$0")/common.sh"
own_session_bus 110 "$0" "$@"
begin_test

# Runs the program with no display at all; sets status, out, err.
headless() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL="$program_locale" timeout 10 "$zerelvo" "$@" \
        >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}
expect() { # what status stdout-pattern stderr
    [[ $status == "$2" ]] || fail "$1: status $status, expected $2 (stderr: $err)"
    [[ $out == $3 ]] || fail "$1: printed '$out'"
    [[ $err == "$4" ]] || fail "$1: stderr '$err', expected '$4'"
    local first=${out%%$'\n'*}
    echo "ok: $1 -> status $status${first:+, '$first'}${err:+, '$err'}"
}
hint=" (yardım için: zerelvo --help)"

headless --help
expect "--help" 0 'Kullanım: zerelvo*--version*' ""
headless -h
expect "-h" 0 'Kullanım: zerelvo*' ""
headless --version
expect "--version" 0 "zerelvo $ZERELVO_VERSION" ""
headless -v
expect "-v" 0 "zerelvo $ZERELVO_VERSION" ""
headless --renk
expect "unknown option" 2 "" "zerelvo: bilinmeyen seçenek: --renk$hint"
headless 4700
expect "stray argument" 2 "" "zerelvo: beklenmeyen argüman: 4700$hint"
headless
expect "no display" 1 "" "zerelvo: grafik oturumu bulunamadı (DISPLAY veya WAYLAND_DISPLAY yok)"

# A display that is named but gone: Qt says why, the program ends the story in one line.
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97531 LC_ALL="$program_locale" timeout 10 "$zerelvo" >"$work/out" 2>"$work/err" ||
    status=$?
[[ $status == 1 ]] || fail "display gone: status $status: $(cat "$work/err")"
[[ $(tail -1 "$work/err") == "zerelvo: grafik oturumuna bağlanılamadı" ]] || fail "display gone: $(cat "$work/err")"
echo "ok: display gone -> status 1, '$(tail -1 "$work/err")'"

# Qt's own options: the platform one is honoured, the window-changing ones are not.
start_xvfb 1024 768
LC_ALL=$program_locale "$zerelvo" -platform xcb -reverse -qwindowgeometry 200x100+0+0 >"$work/app.log" 2>&1 &
app_pid=$!
find_window
[[ $WIDTH == 325 && $HEIGHT == 226 ]] || fail "-qwindowgeometry resized the window to ${WIDTH}x${HEIGHT}"
((win_x - (1024 - 325) / 2 <= 1 && (1024 - 325) / 2 - win_x <= 1)) || fail "-qwindowgeometry moved it: x $win_x"
((win_y - (768 - 226) / 2 <= 1 && (768 - 226) / 2 - win_y <= 1)) || fail "-qwindowgeometry moved it: y $win_y"
wait_for_screen 10 "-reverse: the tabs read 4 Renk, 5 Renk, Hakkında from the left" \
    reads 0 1 325 21 60 '*4Renk*5Renk*Hakkında*'
tabs=$seen
echo "ok: -platform xcb -reverse -qwindowgeometry 200x100+0+0: window 325x226 centred at $win_x,$win_y, tabs '$tabs'"
stop "$app_pid"
app_pid=

# -display names the X server on its own, with DISPLAY unset.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL="$program_locale" "$zerelvo" -display "$DISPLAY" >"$work/app.log" 2>&1 &
app_pid=$!
find_window
echo "ok: -display $DISPLAY without DISPLAY: window ${WIDTH}x${HEIGHT} at $win_x,$win_y"
