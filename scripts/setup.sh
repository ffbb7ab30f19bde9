#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test Sumwick.
# Packages already present are skipped; runs as root or through sudo.
set -euo pipefail

packages=(
    g++ cmake make pkg-config
    dpkg-dev file
    googletest libgtest-dev libbenchmark-dev
    qt6-base-dev fonts-liberation fonts-noto-cjk fonts-dejavu-core
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    xvfb xdotool imagemagick
    at-spi2-core python3-pyatspi dbus
    orca speech-dispatcher speech-dispatcher-espeak-ng
    desktop-file-utils appstream
    valgrind clang-14 libclang-rt-14-dev
    time xauth
    lintian diffoscope-minimal
    openbox x11-utils
    weston qt6-wayland procps
    g++-mingw-w64-x86-64-posix ninja-build wine64 nsis zip unzip locales
    emscripten brotli nodejs chromium tesseract-ocr
)
# Node from elsewhere brings its own npm, which Debian's package would clash with.
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
# Wine gives a Windows program the language of a glibc locale that exists.
german=de_DE.UTF-8
locale -a 2>/dev/null | grep -qx de_DE.utf8 && german=
[ ${#missing[@]} -eq 0 ] && [ -z "$german" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "setup: need root or sudo to install: ${missing[*]} $german" >&2
    exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    # Someone else on the machine may be installing packages too: wait for them.
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends \
        "${missing[@]}" >/dev/null
fi
if [ -n "$german" ]; then
    echo "setup: generating the $german locale"
    "${as_root[@]}" sed -i "s/^# *\($german UTF-8\)/\1/" /etc/locale.gen
    "${as_root[@]}" locale-gen >/dev/null
fi
