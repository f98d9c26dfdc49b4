#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing Zerelvo needs and that this
# machine lacks, without the packages they only recommend.
#   install-deps.sh [PART...]
# The parts: `run`, what the program needs; `linux`, what the Linux program's tests, the
# sanitizers and the fuzzers add; `windows`, the Windows build and its tests under Wine; `web`,
# the site and its tests in the browser. `test` is all four, and no part at all is `run`.
set -euo pipefail

# A paste reads the X11 clipboard over a connection of the program's own (libx11-dev, libxcb1-dev).
run_packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libx11-dev libxcb1-dev fonts-liberation
              qt6-translations-l10n)
linux_packages=(libgtest-dev googletest libbenchmark-dev clang clang-format libclang-rt-dev
                xvfb xauth xdotool xclip x11-utils x11-xserver-utils imagemagick tesseract-ocr tesseract-ocr-tur
                libxtst-dev desktop-file-utils appstream dpkg-dev strace binutils
                dbus dbus-daemon dbus-bin dbus-x11
                qt6-base-private-dev at-spi2-core python3-pyatspi gir1.2-atspi-2.0
                unicode-data procps man-db)
# LLVM's linker for the test, sanitizer and fuzzer builds: a fifth of the processor time of GNU ld's.
linux_packages+=(lld)
# The package review, and the window on Wayland under a headless weston.
linux_packages+=(lintian weston qt6-wayland)
# The locales the tests run under besides C.UTF-8 (Turkish, and others the number format meets).
linux_packages+=(locales-all)
# The window's frame under a real window manager.
linux_packages+=(openbox)
# The Windows program: cross-built with MinGW-w64 (GoogleTest from its Debian sources), packaged
# with NSIS, tested under 64-bit Wine with Wine's own fonts; the window tests under Xvfb.
windows_packages=(g++-mingw-w64-x86-64-posix googletest wine wine64 nsis fonts-wine xvfb xauth xdotool
                  imagemagick tesseract-ocr tesseract-ocr-tur x11-utils)
# The site: built with emscripten (its tests under node, GoogleTest from its Debian sources),
# its fonts cut to the window's characters by fontTools, the page tested in headless Chromium
# with npm packages from a lock file. NodeSource's node brings its own npm, which Debian's would
# conflict with: Debian's only where there is none.
web_packages=(emscripten googletest fonts-liberation chromium python3-fonttools python3-brotli)
npm --version >/dev/null 2>&1 || web_packages+=(npm)

(($#)) || set -- run
packages=("${run_packages[@]}")
for part in "$@"; do
    case $part in
        run) ;;
        linux) packages+=("${linux_packages[@]}") ;;
        windows) packages+=("${windows_packages[@]}") ;;
        web) packages+=("${web_packages[@]}") ;;
        test) packages+=("${linux_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}") ;;
        *)
            echo "install-deps.sh: no part '$part' (run, linux, windows, web, test)" >&2
            exit 2
            ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
# Each once, in the order first named.
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk 'NF && !seen[$0]++')
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
