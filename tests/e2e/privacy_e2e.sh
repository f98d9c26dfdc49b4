#!/usr/bin/env bash
# Nothing kept, nothing sent: the real program under strace for a few seconds of use opens no
# file for writing outside the toolkit's own caches and runtime folder, and no internet
# socket at all. The display and session-bus connections are local sockets and are allowed.
#   privacy_e2e.sh path/to/zerelvo
set -euo pipefail
zerelvo=$1
source "$(dirname "$0")/common.sh"
own_session_bus 110 "$0" "$@"
begin_test

start_xvfb 1024 768
# The home, the XDG folders and the temporary folder are the test's own (begin_test), so every
# file the program keeps lands in a known place; only the cache and the runtime folder may
# take one.
start_program strace -f -qq -e trace=open,openat,openat2,creat,socket,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat \
    -o "$work/trace" env LC_ALL="$program_locale" QT_QPA_PLATFORM=xcb "$zerelvo"

# A few seconds of use: type, switch pages, open the about page (which asks for the
# computer's name), come back; each step is seen on the screen before the next.
click $VALUE_X $VALUE_Y
xdotool type --delay 30 '4700'
wait_for_screen 5 "4700 typed: band 1 yellow" shows "203 163 FFFF00"
click $TAB_FIVE $TAB_Y
click $VALUE_X $VALUE_Y
xdotool type --delay 30 '123456'
wait_for_screen 5 "123456 typed on the five-band page: band 1 brown" shows "205 163 800000"
click $TAB_ABOUT $TAB_Y
wait_for_screen 5 "the about page" shows "$ABOUT_PAGE"
click $TAB_FOUR $TAB_Y
wait_for_screen 5 "back on the four-band page" shows "$BAND_PAGE"
# Close the program itself; strace ends with it and has written everything by then.
kill "$(xdotool getwindowpid "$window")"
await_exit "the program ends"

[[ -s $work/trace ]] || fail "strace recorded nothing"
allowed() { # path
    case $1 in
        /dev/null | "$XDG_CACHE_HOME"/* | "$XDG_RUNTIME_DIR"/*) return 0 ;;
    esac
    return 1
}
writes=0
while IFS= read -r line; do
    path=$(sed -n 's/^[0-9]* [a-z0-9]*([^"]*"\([^"]*\)".*/\1/p' <<<"$line")
    [[ -n $path ]] || continue
    allowed "$path" || fail "writes outside the toolkit's caches: $line"
    writes=$((writes + 1))
done < <(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC| creat\(| mkdir(at)?\(| rename(at2?)?\(| unlink(at)?\(' "$work/trace" |
         grep -v ' = -1 ')
echo "ok: $writes writes, all to /dev/null or the toolkit's caches and runtime folder"

if grep -E 'socket\(AF_INET6?,' "$work/trace"; then
    fail "an internet socket was opened"
fi
echo "ok: no internet socket; local sockets: $(grep -c 'socket(AF_UNIX' "$work/trace")"
