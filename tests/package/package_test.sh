#!/usr/bin/env bash
# The desktop files validate, `cmake --install` and the Debian package put every file where a
# Linux desktop looks for it, every file that names the version names the project's, the
# packaged program starts, and a second build of the same sources elsewhere, at another time,
# under another umask, gives the same package byte for byte.
#   package_test.sh SOURCE_DIR BUILD_DIR VERSION APP_ID
set -euo pipefail
# A session bus of its own for the packaged program's window; CTest's TIMEOUT ends it sooner.
source "$(dirname "$0")/../e2e/common.sh"
own_session_bus 600 "$0" "$@"
# The scratch folder, and the home and temporary folder of every tool run here, in the test's
# build folder; C.UTF-8 also makes ${#text} count characters.
begin_test
source_dir=$1
build_dir=$2
version=$3
app_id=$4

desktop-file-validate "$build_dir/configured/$app_id.desktop" || fail "desktop entry"
# Stores validate the metainfo strictly: no finding at all, pedantic ones included, but for
# those the application id forces on this validator: it does not know "example", the top-level
# domain kept for examples, it wants lower case, and AppStream before 1.0 knows no <developer>.
status=0
appstreamcli validate --pedantic --no-net --no-color "$build_dir/configured/$app_id.metainfo.xml" \
    >"$work/appstream" 2>&1 || status=$?
cat "$work/appstream"
((status == 0)) || fail "metainfo does not validate"
allowed=" cid-maybe-not-rdns $app_id$| cid-contains-uppercase-letter $app_id$"
[[ $(appstreamcli --version) == *"version: 0."* ]] && allowed+="| unknown-tag developer$"
findings=$(grep -E '^[EWIP]: ' "$work/appstream" | grep -Ev ":[0-9]+:($allowed)" || true)
[[ -z $findings ]] || fail "metainfo: $findings"
# Software centres cut a summary after 35 characters; this validator lets longer ones pass.
while IFS= read -r summary; do
    ((${#summary} <= 35)) || fail "summary longer than 35 characters: '$summary'"
done < <(sed -n 's|^ *<summary[^>]*>\(.*\)</summary>$|\1|p' "$build_dir/configured/$app_id.metainfo.xml")
echo "ok: desktop entry and metainfo validate"

# The version is written once, in CMakeLists.txt; what is written by hand names it too.
[[ $(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Version) == "$version" ]] ||
    fail "the newest changelog entry is not version $version"
echo "ok: the newest changelog entry is version $version"

expected=(
    usr/bin/zerelvo
    usr/share/applications/$app_id.desktop
    usr/share/metainfo/$app_id.metainfo.xml
    usr/share/icons/hicolor/16x16/apps/$app_id.png
    usr/share/icons/hicolor/24x24/apps/$app_id.png
    usr/share/icons/hicolor/32x32/apps/$app_id.png
    usr/share/icons/hicolor/48x48/apps/$app_id.png
    usr/share/icons/hicolor/scalable/apps/$app_id.svg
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

(cd "$work" && umask 022 && cpack --config "$build_dir/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/zerelvo_*.deb)
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation qt6-translations-l10n; do
    [[ $depends == *"$package"* ]] || fail "package does not depend on $package: $depends"
done
dpkg-deb -x "$deb" "$work/root"
check_tree "$work/root" "the .deb"
# The installed icon name and desktop file name are what the entry and the program use.
grep -qx "Icon=$app_id" "$work/root/usr/share/applications/$app_id.desktop" || fail "icon name"
metainfo=$work/root/usr/share/metainfo/$app_id.metainfo.xml
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" || fail "launchable"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
echo "ok: the .deb depends on Qt 6 and the fonts and installs every file in place"

# The test doubles of the band library (in-memory controls, the model form) stay out of the
# program: only tests, benchmarks, the fuzzer and the soak link them.
doubles=$(nm -C "$build_dir/app/zerelvo" | grep -E 'band::Model' | head -3 || true)
[[ -z $doubles ]] || fail "the program links the band library's test doubles: $doubles"
echo "ok: no test double in the program"

# The packaged program starts, shows its window and keeps running until it is stopped.
start_xvfb 1024 768
QT_QPA_PLATFORM=xcb "$work/root/usr/bin/zerelvo" >"$work/app.log" 2>&1 &
app_pid=$!
find_window
kill "$app_pid"
await_exit "the packaged program ends when asked"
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
    [[ $(zcat "$work/root/$page" | head -1) == ".TH ZERELVO 1 "*" \"zerelvo $version\" "* ]] ||
        fail "$page: $(zcat "$work/root/$page" | head -1)"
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

# Two builds of the same sources give the same package, byte for byte. The second build differs
# in all a second builder may: other folders for the sources and the build, a fresh time stamp
# on every source file (rcc would keep them in the program), a umask that shuts out group and
# others, a later hour. It builds what the package holds, the program and its manual pages,
# with the first build's build type, compiler, flags, linker and unity batches (sources compiled
# together, CMAKE_UNITY_BUILD); the time stamp is the same commit's.
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"; }
build_type=$(cache CMAKE_BUILD_TYPE)
started=$SECONDS
mkdir "$work/src"
tar -C "$source_dir" --exclude='./build*' --exclude=./.git --exclude=./.cache -cf - . |
    (umask 077 && tar -C "$work/src" -xf - --touch --no-same-permissions)
unity=(-DCMAKE_UNITY_BUILD="$(cache CMAKE_UNITY_BUILD)")
[[ -z $(cache CMAKE_UNITY_BUILD_BATCH_SIZE) ]] ||
    unity+=(-DCMAKE_UNITY_BUILD_BATCH_SIZE="$(cache CMAKE_UNITY_BUILD_BATCH_SIZE)")
# The copy is the same commit: its configure reads the time stamp from the same repository.
git_env=()
if [[ $(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null) -ef $source_dir ]]; then
    git_env=(GIT_DIR="$(git -C "$source_dir" rev-parse --absolute-git-dir)" GIT_WORK_TREE="$work/src")
fi
(
    umask 077
    env "${git_env[@]}" cmake -S "$work/src" -B "$work/build" -G "$(cache CMAKE_GENERATOR)" -DBUILD_TESTING=OFF \
        -DCMAKE_BUILD_TYPE="$build_type" -DCMAKE_CXX_COMPILER="$(cache CMAKE_CXX_COMPILER)" \
        -DCMAKE_CXX_FLAGS="$(cache CMAKE_CXX_FLAGS)" -DCMAKE_CXX_FLAGS_"${build_type^^}"="$(cache "CMAKE_CXX_FLAGS_${build_type^^}")" \
        -DCMAKE_EXE_LINKER_FLAGS="$(cache CMAKE_EXE_LINKER_FLAGS)" \
        -DZERELVO_SANITIZE="$(cache ZERELVO_SANITIZE)" "${unity[@]}" >/dev/null
    cmake --build "$work/build" -j 2 --target zerelvo zerelvo_docs >/dev/null
    cd "$work" && cpack --config "$work/build/CPackConfig.cmake" -B "$work/deb2" >/dev/null
) || fail "the second build failed"
deb2=$(ls "$work"/deb2/zerelvo_*.deb)
stamp() { sed -n 's/.*set(ENV{SOURCE_DATE_EPOCH} \([0-9]*\)).*/\1/p' "$1/CPackProjectConfig.cmake"; }
[[ $(stamp "$build_dir") == $(stamp "$work/build") ]] ||
    fail "$build_dir has the time stamp $(stamp "$build_dir"), not the commit's $(stamp "$work/build"): build it again"
if ! cmp "$deb" "$deb2"; then
    for d in "$deb" "$deb2"; do
        mkdir "$d.x"
        (cd "$d.x" && ar x "$d" && mkdir data && tar -C data -xf data.tar.* && tar -tvf data.tar.* >listing)
    done
    diff "$deb.x/listing" "$deb2.x/listing" >&2 || true
    diff -r "$deb.x/data" "$deb2.x/data" >&2 || true
    fail "two builds of the same sources give different packages"
fi
echo "ok: a second build elsewhere, later, under umask 077 gives the same package, byte for byte" \
    "($((SECONDS - started)) s)"
