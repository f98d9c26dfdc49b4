#!/usr/bin/env bash
# The command line as a user meets it: --help and --version answer in a shell with no display,
# in the terminal's character set, and fail on a full disk; anything else is refused in one
# line. A start without a display, with one where nothing answers, or with no Wayland
# compositor says so in one Turkish line and nothing else, and ends with status 1, never a
# core dump. In a real X server, Qt's -reverse and -qwindowgeometry leave the window left to
# right and centred; and the X server going away ends it with one line and status 1. (A paste of
# a huge clipboard under a memory limit: huge_paste_e2e.sh.)
#   command_line_e2e.sh path/to/zerelvo
set -euo pipefail
zerelvo=$1
source "$(dirname "$0")/common.sh"
own_session_bus 110 "$0" "$@"
begin_test

# Runs the program with no display but what the leading NAME=value settings give, its
# standard output into $stdout_to ($work/out when unset); sets status, out, err.
headless() { # [NAME=value...] [argument...]
    local settings=()
    while [[ ${1:-} =~ ^[A-Z_]+= ]]; do
        settings+=("$1")
        shift
    done
    status=0
    : >"$work/out"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL="$program_locale" "${settings[@]}" \
        timeout 10 "$zerelvo" "$@" >"${stdout_to:-$work/out}" 2>"$work/err" || status=$?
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
stdout_to=/dev/full headless --help
expect "--help into a full disk" 1 "" "zerelvo: çıktı yazılamadı"
headless
expect "no display" 1 "" "zerelvo: grafik oturumu bulunamadı (DISPLAY veya WAYLAND_DISPLAY yok)"

# A graphical session that is named but does not answer: the one line, none of the toolkit's
# own before it. No Wayland socket of that name stands in the test's runtime folder.
cannot_connect="zerelvo: grafik oturumuna bağlanılamadı"
headless DISPLAY=:399
expect "DISPLAY=:399, where no X server answers" 1 "" "$cannot_connect"
headless DISPLAY=:97531
expect "DISPLAY=:97531" 1 "" "$cannot_connect"
# The compositor named as a desktop names it, a socket in the runtime folder; where the test's
# runtime folder lies too deep for that socket's address (108 bytes, the library would say so
# first), by the absolute path of a socket that is not there.
no_compositor=zerelvo-no-compositor
(($(printf %s "$XDG_RUNTIME_DIR/$no_compositor" | wc -c) < 108)) || no_compositor=/nonexistent/$no_compositor
headless WAYLAND_DISPLAY=$no_compositor -platform wayland
expect "-platform wayland with no compositor" 1 "" "$cannot_connect"

# A legacy 8-bit Turkish locale (ISO-8859-9): the usage in its bytes, "ı" as FD, and no UTF-8
# sequence anywhere; read back from ISO-8859-9, the same text as under UTF-8.
headless LC_ALL=C.UTF-8 --help
cp "$work/out" "$work/help.utf8"
headless LC_ALL=tr_TR --help
[[ $status == 0 && -z $err ]] || fail "LC_ALL=tr_TR --help: status $status, stderr '$err'"
[[ $(head -c 8 "$work/out" | od -An -tx1 | tr -d ' ') == 4b756c6c616efd6d ]] ||
    fail "LC_ALL=tr_TR: 'Kullanım' is written as $(head -c 12 "$work/out" | od -An -tx1)"
! LC_ALL=C grep -aqP '[\xC2-\xF4][\x80-\xBF]' "$work/out" || fail "LC_ALL=tr_TR: the usage holds UTF-8"
iconv -f ISO-8859-9 -t UTF-8 "$work/out" | cmp -s - "$work/help.utf8" ||
    fail "LC_ALL=tr_TR: the usage differs from the UTF-8 one"
echo "ok: LC_ALL=tr_TR --help -> ISO-8859-9, 'Kullanım' as 4b 75 6c 6c 61 6e fd 6d"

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
stop "$app_pid"
app_pid=

# The X server going away under the open window: one line and status 1. Nothing else is on the
# error output: the runtime folder the toolkit wants is set (begin_test), so it has nothing to
# say while it starts.
LC_ALL=$program_locale QT_QPA_PLATFORM=xcb "$zerelvo" >"$work/out" 2>"$work/err" &
app_pid=$!
find_window
stop "$xvfb_pid"
xvfb_pid= # gone: the clean-up has no X server to end
await_exit "the program ends once the X server is gone"
out=$(cat "$work/out")
err=$(cat "$work/err")
expect "the X server gone under the window" 1 "" "zerelvo: grafik oturumuyla bağlantı koptu"
