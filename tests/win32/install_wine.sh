#!/usr/bin/env bash
# The Windows installer under Wine, in a prefix of its own: made by CPack from this build, it
# installs silently into Program Files with a Start-menu entry and an uninstall entry; its
# uninstaller, run as Windows runs it, leaves the prefix's files and the registry's Software
# keys as they were before.
#   install_wine.sh CPACK CPACK_CONFIG SHARED_WINE_DIR WORK_DIR
set -euo pipefail
cpack=$1 config=$2 shared=$3 work=$4
here=$(dirname "$0")
source "$here/../wine/wine_env.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
# Only Wine's own prefix and logs in $work; the package beside them.
"$cpack" -G NSIS --config "$config" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack made no installer"; }
installer=$(ls "$work"/package/zerelvo-*.exe)

wine_use "$work/wine"
trap 'wine_stop; rm -rf "$work"' EXIT
wine_prefix_copy "$shared"
unset DISPLAY WAYLAND_DISPLAY

# What the program may leave: nothing but NSIS's copy of its uninstaller in the user's Temp
# folder, which Windows deletes at its next start (Wine shows no such start here).
snapshot() { # NAME
    (cd "$WINEPREFIX" && find drive_c | sort) |
        grep -vE '^drive_c/users/[^/]+/(AppData/Local/)?Temp/~nsu[0-9A-F]+\.tmp(/Un\.exe)?$' >"$work/$1.files"
    # Software\Wine is Wine's own state (window metrics, font cache), never the program's.
    for hive in HKLM HKCU; do
        wine reg export "$hive\\Software" "$work/$1.$hive.reg" /y >/dev/null
        iconv -f UTF-16LE -t UTF-8 "$work/$1.$hive.reg" | tr -d '\r' |
            awk '/^\[/ { skip = ($0 ~ /^\[HKEY_[A-Z_]+\\Software\\Wine(\\|\])/) } !skip' >"$work/$1.$hive.txt"
    done
}
# The prefix settles before the first look: Wine finishes its own first-start work. Its
# wineserver then serves every step until the uninstaller has run.
wine cmd.exe /c exit 0
snapshot before

wine "$(winepath -w "$installer")" /S || fail "the installer failed"
program_files="$WINEPREFIX/drive_c/Program Files/Zerelvo"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zerelvo"
[[ -f $program_files/zerelvo.exe ]] || fail "no zerelvo.exe in Program Files\\Zerelvo"
[[ -f $program_files/Uninstall.exe ]] || fail "no uninstaller beside the program"
[[ -f $start_menu/Zerelvo.lnk ]] || fail "no Start-menu entry"
{ strings -el "$start_menu/Zerelvo.lnk" && strings "$start_menu/Zerelvo.lnk"; } |
    grep -qiF 'C:\Program Files\Zerelvo\zerelvo.exe' ||
    fail "the Start-menu entry does not start Program Files\\Zerelvo\\zerelvo.exe"
# The uninstall entry, in the 64-bit view of the registry (a 32-bit installer would write it
# under Wow6432Node).
uninstall=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zerelvo' | tr -d '\r') ||
    fail "no uninstall entry"
for value in DisplayName DisplayVersion Publisher DisplayIcon; do
    grep -qE "^ +$value +REG_SZ +[^ ]" <<<"$uninstall" || fail "the uninstall entry has no $value"
done
grep -qF 'UninstallString    REG_SZ    "C:\Program Files\Zerelvo\Uninstall.exe"' <<<"$uninstall" ||
    fail "the uninstall entry does not name the uninstaller: $uninstall"
! wine reg query 'HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Zerelvo' >/dev/null 2>&1 ||
    fail "the uninstall entry is in the 32-bit view"

# As Windows runs it: the uninstaller copies itself to Temp, starts the copy and returns. The
# copy is done when the prefix's last program has ended.
wine "C:\\Program Files\\Zerelvo\\Uninstall.exe" /S || fail "the uninstaller failed"
timeout 60 wineserver -w || fail "the uninstaller did not end within 60 s"
snapshot after

for part in files HKLM.txt HKCU.txt; do
    if ! diff -u "$work/before.$part" "$work/after.$part" >"$work/left.$part"; then
        cat "$work/left.$part" >&2
        fail "the uninstaller left $part behind"
    fi
done
echo "installed, found and uninstalled without a trace: $(basename "$installer")"
