#!/usr/bin/env bash
# zerelvo.exe keeps no files, settings or registry values: the Wine prefix's files and the
# registry's HKCU\Software and HKLM\Software (Wine's own keys aside) are the same after a
# session of use as before it. Before is taken after a bare Win32 window has run, so that what
# Wine itself writes as its first window opens is already there.
#   privacy_wine.sh SHARED_WINE_DIR WORK_DIR zerelvo.exe bare_window_win32.exe
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/common.sh"
own_session_bus 200 "$0" "$@"
source "$here/../wine/wine_env.sh"
source "$here/wine_window.sh"
shared=$1 work=$2 program=$3 bare=$4

wine_begin_test "$shared"
mkdir "$work/state"
stand_in_opener
start_xvfb 1024 768

# The prefix's files with their checksums, the registry as text: Wine keeps the registry in
# its .reg files, which it rewrites with times of its own, so those are read through reg.
snapshot() { # name
    (cd "$WINEPREFIX" && find . -type f ! -name '*.reg' -print0 | sort -z | xargs -0 md5sum) >"$work/state/$1.files"
    local root
    for root in 'HKCU\Software' 'HKLM\Software'; do
        wine reg export "$root" "$(winepath -w "$work/state/export.reg")" /y >/dev/null 2>&1 ||
            fail "reg export $root"
        # Sections under Software\Wine are Wine's own settings, never the program's.
        iconv -f UTF-16 -t UTF-8 "$work/state/export.reg" | tr -d '\r' |
            awk '/^\[/ { skip = ($0 ~ /\\Software\\(Wow6432Node\\)?Wine(\\|\])/) } !skip' >>"$work/state/$1.registry"
    done
}

# A bare window first: Wine's own first-window writes.
wine "$bare" >/dev/null 2>&1 &
bare_pid=$!
wait_until 30 "the bare window appears" eval 'xdotool search --onlyvisible --pid "$bare_pid" >/dev/null 2>&1'
stop "$bare_pid"
wine_stop
snapshot before

# A session of use: typing, a paste, every page, the computer's name, the link, and closing.
start_zerelvo "$program"
click $W_VALUE_X $W_VALUE_Y
xdotool type --delay 40 '47'
clipboard_text 470
click $W_TAB_FIVE $W_TAB_Y
click $W_VALUE_X $W_VALUE_Y
xdotool key shift+Insert
wait_for_screen 5 "470 pasted on the five-band page" bands five FFFF00 A21A97 000000
stop_clipboard
click $W_TAB_ABOUT $W_TAB_Y
click $W_LINK_X $W_LINK_Y
wait_until 10 "the link opens" test -s "$work/opened"
wait_until 10 "the opener ends" opener_done
close_zerelvo
wine_stop
snapshot after

diff -u "$work/state/before.files" "$work/state/after.files" >&2 || fail "the session changed the prefix's files"
diff -u "$work/state/before.registry" "$work/state/after.registry" >&2 ||
    fail "the session changed the registry"
pass "no file and no registry value changed in a session of use ($(wc -l <"$work/state/after.files") files, $(grep -c '^\[' "$work/state/after.registry") keys compared)"
