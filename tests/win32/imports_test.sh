#!/usr/bin/env bash
# A Windows program imports only DLLs that come with Windows: statically linked, it needs no
# libstdc++-6.dll, libgcc_s_seh-1.dll or libwinpthread-1.dll beside it. Nor does it load at
# start the DLLs it loads on first use (LATE, win32/CMakeLists.txt): a call that slipped past
# their delay-import lists would load them at every start again.
#   imports_test.sh OBJDUMP LATE PROGRAM.exe...   (LATE: an extended regular expression of names)
set -euo pipefail
objdump=$1
late="^($2)\.dll$"
shift 2
windows_dlls='^(kernel32|user32|gdi32|advapi32|shell32|comctl32|comdlg32|ole32|oleaut32|oleacc|uxtheme|dwmapi|shlwapi|version|imm32|msvcrt|uiautomationcore|api-ms-win-[a-z0-9-]+)\.dll$'
status=0
for program; do
    dlls=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
    [[ -n $dlls ]] || { echo "FAIL: no imports read from $program" >&2; exit 1; }
    while read -r dll; do
        if ! grep -qiE "$windows_dlls" <<<"$dll"; then
            echo "FAIL: $(basename "$program") imports $dll, which Windows does not bring" >&2
            status=1
        fi
        if grep -qiE "$late" <<<"$dll"; then
            echo "FAIL: $(basename "$program") loads $dll at start, which it should load on first use" >&2
            status=1
        fi
    done <<<"$dlls"
    echo "$(basename "$program"): $(tr '\n' ' ' <<<"$dlls")"
done
exit $status
