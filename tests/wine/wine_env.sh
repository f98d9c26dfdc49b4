# Wine for the tests, sourced. Everything Wine writes stays in one folder of the build tree:
#   DIR/prefix   the Wine prefix (WINEPREFIX), made once by wine_prefix_ready
#   DIR/home     HOME and the XDG folders, where Wine would put menu entries and caches
#   DIR/tmp      TMPDIR, where Debian's wineserver keeps its socket
#   DIR/lock     held shared by every program running in the prefix, exclusive to make or
#                stop it
# Programs run side by side in one prefix; the last one out stops its wineserver.

# Points Wine at DIR. The locale is pinned: Wine takes the Windows user's locale, and the names
# of the user's folders, from it.
wine_use() { # DIR
    wine_dir=$1
    mkdir -p "$wine_dir/home"
    mkdir -p -m 700 "$wine_dir/tmp"
    export WINEPREFIX=$wine_dir/prefix HOME=$wine_dir/home TMPDIR=$wine_dir/tmp
    export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
    export XDG_RUNTIME_DIR=$wine_dir/tmp
    # No menu entries or file associations on the host, no offer to download Mono or Gecko.
    export WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES='winemenubuilder.exe,mscoree,mshtml='
    export LC_ALL=C.UTF-8
}

# Makes the prefix on first use, under the exclusive lock, within SECONDS (a fresh prefix takes
# some 15 s). Debian's Wine does not look into its own fonts folder: its fonts are copied in.
wine_prefix_ready() { # [SECONDS]
    local seconds=${1:-180}
    [[ -e $WINEPREFIX/.ready ]] && return 0
    (
        flock -w "$seconds" 9 || { echo "FAIL: no lock on $wine_dir within $seconds s" >&2; exit 1; }
        [[ -e $WINEPREFIX/.ready ]] && exit 0
        [[ -d $WINEPREFIX ]] && wine_stop # what a broken first attempt left running
        rm -rf "$WINEPREFIX"
        timeout --kill-after=5 "$seconds" wineboot -i >/dev/null 2>&1 9>&- ||
            { echo "FAIL: wineboot did not make $WINEPREFIX within $seconds s" >&2; exit 1; }
        cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        wine_stop
        touch "$WINEPREFIX/.ready"
    ) 9>>"$wine_dir/lock"
}

# A prefix of one's own for a test that needs its own wineserver (a program with a display,
# an installer): a copy of SOURCE_DIR's prefix, made ready first. Windows' DLLs, most of the
# prefix and never written to, are hard links; everything else is copied.
wine_prefix_copy() { # SOURCE_DIR
    local target=$wine_dir
    wine_use "$1"
    wine_prefix_ready
    local source=$WINEPREFIX
    wine_use "$target"
    [[ -d $WINEPREFIX ]] && wine_stop
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    (
        flock -s 9
        tar -C "$source" --exclude=./drive_c/windows/system32 --exclude=./wineserver -cf - . |
            tar -C "$WINEPREFIX" -xf -
        cp -al "$source/drive_c/windows/system32" "$WINEPREFIX/drive_c/windows/"
    ) 9>>"$1/lock"
}

# The start of a test with a window (after tests/e2e/common.sh): the work folder $work made
# anew, a copy of SHARED_DIR's prefix in it, and at the end its wineserver stopped and the
# folder gone (end_test removes $work).
wine_begin_test() { # SHARED_DIR
    rm -rf "$work"
    wine_use "$work"
    trap 'wine_stop; end_test' EXIT
    wine_prefix_copy "$1"
}

# Ends the prefix's wineserver and every program in it, and waits until they are gone.
wine_stop() {
    wineserver -k 2>/dev/null || true
    timeout 20 wineserver -w 2>/dev/null || true
}

# Runs a program in the prefix, holding the shared lock; stops the wineserver when no other
# program runs in the prefix. Returns the program's exit status.
wine_run() { # PROGRAM [ARGUMENTS]
    local status=0
    exec {lock}>>"$wine_dir/lock"
    flock -s "$lock"
    # Neither the program nor the wineserver it may start keeps the lock open.
    wine "$@" {lock}>&- || status=$?
    # Giving up the shared lock and asking for the exclusive one without waiting: only the
    # last program out gets it.
    if flock -x -n "$lock"; then
        wine_stop
    fi
    exec {lock}>&-
    return "$status"
}
