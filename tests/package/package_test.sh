#!/usr/bin/env bash
# The desktop files validate, `cmake --install` and the Debian package put every file where a
# Linux desktop looks for it, and the packaged program starts.
#   package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
# A session bus of its own for the packaged program's window; CTest's TIMEOUT ends it sooner.
source "$(dirname "$0")/../e2e/common.sh"
own_session_bus 600 "$0" "$@"
source_dir=$1
build_dir=$2
app_id=example.zerelvo.Zerelvo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

desktop-file-validate "$source_dir/resources/linux/$app_id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$source_dir/resources/linux/$app_id.metainfo.xml" || fail "metainfo"
echo "ok: desktop entry and metainfo validate"

expected=(
    usr/bin/zerelvo
    usr/share/applications/$app_id.desktop
    usr/share/metainfo/$app_id.metainfo.xml
    usr/share/icons/hicolor/16x16/apps/zerelvo.png
    usr/share/icons/hicolor/24x24/apps/zerelvo.png
    usr/share/icons/hicolor/32x32/apps/zerelvo.png
    usr/share/icons/hicolor/48x48/apps/zerelvo.png
    usr/share/icons/hicolor/scalable/apps/zerelvo.svg
    usr/share/man/man1/zerelvo.1.gz
    usr/share/man/tr/man1/zerelvo.1.gz
    usr/share/doc/zerelvo/copyright
    usr/share/doc/zerelvo/changelog.gz
)
check_tree() { # root what
    local f
    for f in "${expected[@]}"; do
        [[ -f $1/$f ]] || fail "$2: $f missing"
    done
    local extra
    extra=$(cd "$1" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
    [[ -z $extra ]] || fail "$2: unexpected files: $extra"
}

DESTDIR="$work/install" cmake --install "$build_dir" --prefix /usr >/dev/null
check_tree "$work/install" "cmake --install"
echo "ok: cmake --install puts every file in place"

(cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/zerelvo_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation qt6-translations-l10n; do
    [[ $depends == *"$package"* ]] || fail "package does not depend on $package: $depends"
done
dpkg-deb -x "$deb" "$work/root"
check_tree "$work/root" "the .deb"
# The installed icon name and desktop file name are what the entry and the program use.
grep -qx 'Icon=zerelvo' "$work/root/usr/share/applications/$app_id.desktop" || fail "icon name"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$work/root/usr/share/metainfo/$app_id.metainfo.xml" || fail "launchable"
echo "ok: the .deb depends on Qt 6 and the fonts and installs every file in place"

# The test doubles of the band library (in-memory controls, the model form) stay out of the
# program: only tests, benchmarks, the fuzzer and the soak link them.
doubles=$(nm -C "$build_dir/app/zerelvo" | grep -E 'band::Model' | head -3 || true)
[[ -z $doubles ]] || fail "the program links the band library's test doubles: $doubles"
echo "ok: no test double in the program"

# The packaged program starts, shows its window and keeps running until it is stopped. From
# here on an Xvfb runs too: the clean-up ends it, and the program if it is left.
trap end_test EXIT
start_xvfb 1024 768
QT_QPA_PLATFORM=xcb "$work/root/usr/bin/zerelvo" >"$work/app.log" 2>&1 &
app_pid=$!
find_window
kill "$app_pid"
wait_until 10 "the packaged program ends when asked" ended "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=
((status == 128 + 15)) || fail "the packaged program ended by itself with status $status"
echo "ok: the packaged program runs and shows its ${WIDTH}x${HEIGHT} window"

# What a distribution reviewer checks first: lintian finds no error and no warning; what it
# does print, info tags included, stays in the test's log.
status=0
lintian --display-info "$deb" >"$work/lintian" 2>&1 || status=$?
sed '/^running with root privileges/d' "$work/lintian"
((status <= 1)) || fail "lintian did not run (status $status)"
! grep -E '^[EW]: ' "$work/lintian" >/dev/null || fail "lintian reports errors or warnings"
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-wayland* ]] || fail "the .deb does not recommend qt6-wayland"
for page in usr/share/man/man1/zerelvo.1.gz usr/share/man/tr/man1/zerelvo.1.gz; do
    name=$(zcat "$work/root/$page" | lexgrog - | sed 's/^-: //')
    [[ $name == '"zerelvo - '* ]] || fail "$page: whatis entry $name"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$work/root/$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "$page: $warnings"
done
echo "ok: lintian reports no error or warning; both manual pages render cleanly"

# The packaged program answers --help, and a start without a display says so, in a shell with
# no display at all (command_line_e2e checks every option of the program built here).
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$work/root/usr/bin/zerelvo" "$@"; }
nodisplay --help | grep -q '^Kullanım: zerelvo' || fail "--help"
status=0
message=$(nodisplay 2>&1) || status=$?
[[ $status == 1 && $message == "zerelvo: grafik oturumu bulunamadı (DISPLAY veya WAYLAND_DISPLAY yok)" ]] ||
    fail "without a display: status $status, '$message'"
echo "ok: the packaged program answers --help and says plainly that it needs a display"
