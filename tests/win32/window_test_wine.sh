#!/usr/bin/env bash
# The window test program under Wine on an Xvfb of its own, in a prefix of its own, with the
# screen at the resolution asked for (dots per inch; Wine's LogPixels).
#   window_test_wine.sh SHARED_WINE_DIR WORK_DIR window_test.exe DPI [GoogleTest options]
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/common.sh"
own_session_bus 280 "$0" "$@"
source "$here/../wine/wine_env.sh"
shared=$1 work=$2 program=$3 dpi=$4
shift 4

wine_begin_test "$shared"
# The screen's resolution as the display settings of Windows write it. Windows that Wine draws
# itself, frame and all, rather than leaving them to a window manager: without one, Wine waits
# two seconds for the one that is not there each time a managed window goes away.
printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
    '[HKEY_CURRENT_USER\Control Panel\Desktop]' "\"LogPixels\"=dword:$(printf %08x "$dpi")" '' \
    '[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts]' \
    "\"LogPixels\"=dword:$(printf %08x "$dpi")" '' \
    '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' '"Managed"="N"' >"$work/settings.reg"
wine regedit /S "$(winepath -w "$work/settings.reg")"
wine_stop # read anew as the next program starts
start_xvfb 1024 768 # its socket folder in $TMPDIR, inside $work

ZERELVO_EXPECT_DPI=$dpi wine "$program" "$@"
