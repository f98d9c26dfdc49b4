# shellcheck shell=bash
# Shared by the end-to-end scripts: a session bus and an Xvfb of our own, the frame of a test
# (its scratch folder and its clean-up), waits that poll, the screenshot helpers, and stand-ins
# for the desktop's clipboard owner and web page opener.
# A script calls own_session_bus SECONDS "$0" "$@" first, then begin_test; after start_xvfb,
# DISPLAY points at the Xvfb; at exit end_test ends the program, whatever else the script left
# running in the background and the Xvfb, and removes the scratch folder.

# tesseract and ImageMagick spread each call over every core with OpenMP, whose threads spin
# while they wait for work: tests side by side that read screenshots then take each other's
# cores, and each call crawls (four window tests on four cores: one line of OCR took over 40 s,
# and the tests ran out of time). One thread a call, so that the tests can run side by side.
export OMP_THREAD_LIMIT=1

# Runs the calling script again inside a session bus of its own, as on a real desktop, which
# ends with the script, and ends the whole run after SECONDS. Without a bus of its own, the
# toolkit's first D-Bus call autolaunches a session daemon (where dbus-launch is installed)
# that outlives the program and the test.
own_session_bus() { # seconds "$0" "$@"
    [[ -n ${ZERELVO_OWN_BUS:-} ]] && return 0
    export ZERELVO_OWN_BUS=1
    unset DBUS_SESSION_BUS_ADDRESS
    local seconds=$1
    shift
    exec timeout --kill-after=5 "$seconds" dbus-run-session -- "$@"
}

# The frame of a test: a scratch folder $work, and the clean-up at exit.
# The scratch folder lies in the working folder (CTest runs each test in its own build folder),
# and so does everything the script and the programs it starts write: their home, XDG folders,
# runtime folder and temporary folder are set to places inside it. Only Xvfb's own files
# cannot move: the X libraries look for its socket in /tmp/.X11-unix/X<n>, it claims the number
# with /tmp/.X<n>-lock, and it compiles its keymap into /var/lib/xkb for a moment; the keymap
# goes at once, the socket and the lock when Xvfb ends.
# The program runs under $program_locale, the locale the caller chose in LC_ALL (CTest pins
# it; C.UTF-8 when none is set): a script starts it with LC_ALL=$program_locale. A locale that
# is not installed fails the test instead of falling back to C unseen. The script and the
# tools that look at the program run under C.UTF-8: under the Turkish locale, ImageMagick
# takes "info:" for a file name (its upper case is "İNFO") and $EPOCHREALTIME has a comma.
begin_test() {
    program_locale=${LC_ALL:-C.UTF-8}
    export LC_ALL=C.UTF-8
    test_name=$(basename "$0" .sh)
    [[ $program_locale == C.UTF-8 ]] || test_name+=-${program_locale%%.*}
    keep_dir=${E2E_KEEP:-$PWD}
    work=$(mktemp -d "$PWD/scratch-$test_name.XXXXXX")
    trap end_test EXIT
    export HOME=$work/home TMPDIR=$work/tmp XDG_RUNTIME_DIR=$work/runtime
    export XDG_CACHE_HOME=$HOME/.cache XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share \
        XDG_STATE_HOME=$HOME/.local/state
    export PYTHONDONTWRITEBYTECODE=1 # no __pycache__ beside the test's Python helpers
    mkdir -p "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$TMPDIR"
    mkdir -m 700 "$XDG_RUNTIME_DIR" # the toolkit refuses a runtime folder others may enter
    # Our session bus started before these were set; the services it starts on demand (the
    # settings service, for one) get them too. Never a bus that is not the test's own.
    [[ -z ${ZERELVO_OWN_BUS:-} ]] ||
        dbus-update-activation-environment HOME TMPDIR XDG_RUNTIME_DIR XDG_CACHE_HOME XDG_CONFIG_HOME \
            XDG_DATA_HOME XDG_STATE_HOME || fail "could not hand the folders to the session bus"
    [[ -z $(LC_ALL=$program_locale locale 2>&1 >/dev/null) ]] ||
        fail "locale $program_locale is not installed (scripts/install-deps.sh test installs locales-all)"
}
end_test() {
    [[ -n ${app_pid:-} ]] && stop "$app_pid"
    local job
    for job in $(jobs -p); do
        [[ $job == "${xvfb_pid:-}" ]] || stop "$job"
    done
    [[ -n ${xvfb_pid:-} ]] && stop "$xvfb_pid"
    [[ -n ${work:-} ]] && rm -rf "$work"
    return 0
}
# Whether a process of ours has ended: gone, or a zombie that only waits to be reaped.
ended() { # pid
    local state
    state=$(ps -o stat= -p "$1") || return 0
    [[ $state == Z* ]]
}
# Waits up to SECONDS (10 unless given) for the program ($app_pid) to end, failing with `what`
# if it does not; $status is its exit status.
await_exit() { # what [seconds]
    wait_until "${2:-10}" "$1" ended "$app_pid"
    status=0
    wait "$app_pid" || status=$?
    app_pid=
}
stop() { # pid: asks it to end, gives it 5 s, then kills it
    kill "$1" 2>/dev/null || return 0
    local _
    for _ in $(seq 50); do
        ended "$1" && break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Says what went wrong, with the last lines of the logs in the scratch folder; the last
# screenshot is kept in $E2E_KEEP (the test's working folder when unset).
fail() {
    echo "FAIL: $*" >&2
    local log kept
    for log in "${work:-/nonexistent}"/*.log; do
        [[ -s $log ]] && { echo "--- last lines of ${log##*/}" >&2; tail -5 "$log" >&2; }
    done
    if [[ -f ${work:-}/shot.png ]]; then
        kept=${keep_dir:-${E2E_KEEP:-$PWD}}/zerelvo-${test_name:-$(basename "$0" .sh)}-failure.png
        cp "$work/shot.png" "$kept" && echo "screenshot kept in $kept" >&2
    fi
    exit 1
}
pass() { echo "ok: $*"; }

# Runs the command every 0.1 s until it succeeds; fails the test naming `what` once SECONDS
# have passed. A command may leave in $seen what it saw, for the failure message.
wait_until() { # seconds what command...
    local seconds=$1 what=$2
    shift 2
    local deadline=$((${EPOCHREALTIME/./} + seconds * 1000000))
    seen=
    until "$@"; do
        ((${EPOCHREALTIME/./} < deadline)) || fail "$what: not within $seconds s${seen:+ ($seen)}"
        sleep 0.1
    done
}
# The same on the screen: takes a screenshot before each try.
wait_for_screen() { # seconds what command...
    local seconds=$1 what=$2
    shift 2
    wait_until "$seconds" "$what" shot_and "$@"
}
shot_and() { shot && "$@"; }

start_xvfb() { # width height
    # -noreset: an X server resets when its last client leaves, and refuses connections while
    # it does; programs started one after another would meet that.
    Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp -noreset 3>"$work/xvfb-display" 2>/dev/null &
    xvfb_pid=$!
    wait_until 5 "Xvfb starts" test -s "$work/xvfb-display"
    export DISPLAY=:$(cat "$work/xvfb-display")
    wait_until 5 "Xvfb on $DISPLAY answers" x_answers
}
x_answers() { xdpyinfo >/dev/null 2>&1; }

# The screen as it is now, in $work/shot.png; shot_command takes it (on Wayland, weston's
# screenshooter).
shot_command=x_shot
shot() { "$shot_command"; }
x_shot() { import -window root "$work/shot.png"; }

# Reads the screenshot at places relative to the window ($win_x, $win_y): one RRGGBB a place.
pixel() { # x y
    convert "$work/shot.png" -format "%[hex:p{$((win_x + $1)),$((win_y + $2))}]\n" info: | cut -c1-6
}
light_brown() { # RRGGBB: the resistor's body
    local r=$((16#${1:0:2})) g=$((16#${1:2:2})) b=$((16#${1:4:2}))
    ((r > 150 && r >= g && g > b && r - b > 30))
}
# Whether each place "x y RRGGBB" shows that colour, and "x y body" the resistor's body, no
# band. Every place is read from one screenshot, in one go; $seen lists what differs.
shows() { # "x y colour"...
    local place x y colour format='' found
    for place in "$@"; do
        read -r x y colour <<<"$place"
        format+="%[hex:p{$((win_x + x)),$((win_y + y))}] "
    done
    read -ra found < <(convert "$work/shot.png" -format "$format\n" info:)
    seen=
    for place in "$@"; do
        read -r x y colour <<<"$place"
        found[0]=${found[0]:-}; found[0]=${found[0]:0:6}
        if [[ $colour == body ]]; then
            light_brown "${found[0]}" || seen+="#${found[0]} at $x,$y is no body; "
        else
            [[ ${found[0]} == "$colour" ]] || seen+="#${found[0]} at $x,$y, not #$colour; "
        fi
        found=("${found[@]:1}")
    done
    seen=${seen%; }
    [[ -z $seen ]]
}

# Reads text off the screenshot: the rectangle x y w h (window-relative), enlarged, grey,
# cut at the threshold (per cent: lower keeps only darker pixels).
ocr_image() { # x y w h threshold scale
    convert "$work/shot.png" -crop "$3x$4+$((win_x + $1))+$((win_y + $2))" +repage -resize "$6%" \
        -colorspace Gray -threshold "$5%" -bordercolor white -border 20 "$work/ocr.png"
}
ocr() { # x y w h threshold -> one line of text, blanks dropped
    ocr_image "$@" 400
    tesseract "$work/ocr.png" - -l tur --psm 7 2>/dev/null | tr -d ' \n'
}
ocr_lines() { # x y w h threshold -> a block of lines, trailing blanks and empty lines dropped
    ocr_image "$@" 300
    tesseract "$work/ocr.png" - -l tur --psm 6 2>/dev/null | sed 's/[[:space:]]*$//; /^$/d'
}
# Whether the one line of text in the rectangle matches the pattern; $seen holds what it read.
reads() { # x y w h threshold pattern
    seen=$(ocr "$1" "$2" "$3" "$4" "$5")
    [[ $seen == $6 ]]
}

# The histogram has a line a colour, "COUNT: (R,G,B) #RRGGBB NAME", where NAME is a colour's
# name ("blue") or srgb(R,G,B): the triple after the count is read, whichever it is.
shows_blue() { # x y w h (window-relative): some pixel there is deep blue, as the link's text
    convert "$work/shot.png" -crop "$3x$4+$((win_x + $1))+$((win_y + $2))" +repage -depth 8 \
        -format %c histogram:info:- | sed -n 's/^ *[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' |
        awk '$1 < 60 && $2 < 60 && $3 > 200 { found = 1 } END { exit !found }'
}

# Starts the program under test (the command), its output in $work/app.log, and waits for its
# window as find_window does; app_pid is its process.
start_program() { # command...
    "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    find_window
}

# Waits for the program's window, mapped and drawn; sets window, win_x, win_y, WIDTH, HEIGHT.
find_window() {
    wait_until 20 "the window appears" find_mapped_window
    eval "$(xdotool getwindowgeometry --shell "$window")"
    win_x=$X
    win_y=$Y
    # Drawn: more than a handful of colours where it stands (an undrawn window is one colour).
    wait_for_screen 10 "the window is drawn" window_drawn
}
find_mapped_window() {
    window=$(xdotool search --onlyvisible --name 'Bant' 2>/dev/null | head -1)
    [[ -n $window ]]
}
window_drawn() {
    seen=$(convert "$work/shot.png" -crop "${WIDTH}x${HEIGHT}+$win_x+$win_y" -format %k info:)
    ((seen > 16))
}

# The window's title turns by one whole letter or a few, never by part of one ("ç" is two
# bytes): within 3 s it reads as the title before it, turned by 1 to 4 letters.
title_turns_by_whole_letters() {
    local before
    before=$(xdotool getwindowname "$window")
    wait_until 3 "the title turns by whole letters from '$before'" title_turned "$before"
    pass "title turns: '$before' -> '$seen'"
}
title_turned() { # title before
    local k
    seen=$(xdotool getwindowname "$window")
    for k in 1 2 3 4; do
        [[ $seen == "${1:k}${1:0:k}" ]] && return 0
    done
    return 1
}

# The accessibility bus of a desktop with a screen reader on: at-spi-bus-launcher on our
# session bus, its IsEnabled switched on before the program starts, as a screen reader does
# as it starts. Ends with the test like every background job.
start_a11y_bus() {
    # The launcher's settings from memory: no settings service is started on our bus.
    GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    wait_until 5 "the accessibility bus starts" a11y_bus org.a11y.Bus.GetAddress
    a11y_bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true ||
        fail "could not switch accessibility on"
}
# The program under test (zerelvo) on an Xvfb of the test's own with the accessibility bus on,
# as on a desktop with a screen reader, under the test's locale.
start_read_program() { # zerelvo
    start_xvfb 1024 768
    start_a11y_bus
    start_program env LC_ALL="$program_locale" QT_QPA_PLATFORM=xcb "$1"
}
a11y_bus() { # method [arguments]
    timeout 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@" >/dev/null 2>&1
}
# The window read over the AT-SPI bus as a screen reader reads it (tests/e2e/atspi_read.py):
# a state of the window checked, or a band's menu opened; fails the test if it is not as expected.
read_window() { # atspi_read.py's arguments
    timeout 30 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_read.py" "$@" || fail "AT-SPI, $*"
}

# Window-relative places of the controls, from the window description: the pages start at
# (2, 20) below the tab strip, as high as the skin's tabs.
readonly TAB_FOUR=36 TAB_FIVE=110 TAB_ABOUT=192 TAB_Y=10
readonly VALUE_X=226 VALUE_Y=65
# Places that tell the pages apart, for shows(): the resistor's body stands on both band
# pages; the about page has the blue title of its computer-name frame there.
readonly BAND_PAGE="231 163 body" ABOUT_PAGE="20 172 3070A3"

# The program's popup menu, once one shows: its place and size in menu_x, menu_y, menu_w, menu_h.
menu_window() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        [[ $w == "$window" ]] && continue
        eval "$(xdotool getwindowgeometry --shell "$w")"
        menu_x=$X menu_y=$Y menu_w=$WIDTH menu_h=$HEIGHT
        return 0
    done
    return 1
}
no_menu() { ! menu_window; }

# A click at a window-relative place. XTest input is handled in the order it is sent, so the
# move needs no --sync (which, onto the pointer's own place, waits for a motion that never
# comes); whoever needs the click's effect polls for it.
click() { # x y [button]
    xdotool mousemove $((win_x + $1)) $((win_y + $2)) click "${3:-1}"
}

# The desktop's opener for web pages, as the program finds it on PATH (or in BROWSER): a
# stand-in that notes each address it is asked to open in $work/opened. Every program started
# after this call finds it.
stand_in_opener() {
    mkdir -p "$work/bin"
    printf '#!/bin/sh\necho "$*" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    export PATH=$work/bin:$PATH BROWSER=$work/bin/xdg-open
}
# Waits until no opener the program started still runs, then fails the test unless exactly one
# web page was opened; $opened holds what was.
opened_once() { # what
    wait_until 10 "the opener ends after $1" opener_done
    opened=$(cat "$work/opened" 2>/dev/null || true)
    [[ $(grep -c . <<<"$opened") == 1 && $opened == https://* ]] || fail "$1 opened: '$opened'"
}
opener_done() { ! pgrep -f "$work/bin/xdg-open" >/dev/null; }

# The X clipboard, owned by an xclip of our own until the next call, stop_clipboard or the end
# of the test: the bytes of the file.
clipboard_from() { # file
    stop_clipboard
    xclip -selection clipboard -quiet -i "$1" >/dev/null 2>&1 &
    clip_pid=$!
    wait_until 10 "the clipboard holds ${1##*/}" clipboard_holds "$1"
}
clipboard_text() { # text
    printf '%s' "$1" >"$work/clipboard"
    clipboard_from "$work/clipboard"
}
clipboard_holds() { timeout 5 xclip -selection clipboard -o 2>/dev/null | cmp -s - "$1"; }
stop_clipboard() {
    [[ -n ${clip_pid:-} ]] && stop "$clip_pid"
    clip_pid=
}
