#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test Sumwick.
# Packages already present are skipped; runs as root or through sudo.
set -euo pipefail

packages=(
    g++ cmake make pkg-config
    dpkg-dev file
    googletest libgtest-dev libbenchmark-dev
    qt6-base-dev fonts-liberation
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    xvfb xdotool imagemagick
    at-spi2-core python3-pyatspi dbus
    desktop-file-utils appstream
    valgrind clang-14 libclang-rt-14-dev
    time xauth
    lintian
    openbox x11-utils
    weston qt6-wayland procps
    emscripten ninja-build brotli nodejs chromium tesseract-ocr
)
# Node from elsewhere brings its own npm, which Debian's package would clash with.
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "setup: need root or sudo to install: ${missing[*]}" >&2
    exit 1
fi

echo "setup: installing ${missing[*]}"
# Someone else on the machine may be installing packages too: wait for them.
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends \
    "${missing[@]}" >/dev/null
