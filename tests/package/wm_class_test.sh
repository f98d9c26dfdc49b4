#!/usr/bin/env bash
# The desktop ties the program's window to its desktop entry by the window's class: the class
# Qt gives the window on X11 (the application name) is the entry's StartupWMClass.
#   wm_class_test.sh path/to/zerelvo path/to/the.desktop
set -euo pipefail
zerelvo=$1
desktop_entry=$2
source "$(dirname "$0")/../e2e/common.sh"
own_session_bus 60 "$0" "$@"
begin_test

wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[[ -n $wanted ]] || fail "$desktop_entry has no StartupWMClass"

start_xvfb 640 480
"$zerelvo" -platform xcb >"$work/app.log" 2>&1 &
app_pid=$!
find_window
# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$window" WM_CLASS)
[[ $wm_class =~ ^WM_CLASS\(STRING\)\ =\ \"([^\"]*)\",\ \"([^\"]*)\"$ ]] || fail "WM_CLASS reads '$wm_class'"
[[ ${BASH_REMATCH[2]} == "$wanted" ]] ||
    fail "the window's class is '${BASH_REMATCH[2]}', the desktop entry's StartupWMClass '$wanted'"
echo "ok: WM_CLASS \"${BASH_REMATCH[1]}\", \"${BASH_REMATCH[2]}\" is the desktop entry's StartupWMClass"
