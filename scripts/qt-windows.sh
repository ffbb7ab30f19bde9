#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Builds Qt for 64-bit Windows from Debian's qt6-base source, once per machine,
# into the cache beside the source, and prints the folder Qt is installed in.
# Only what Sumwick uses: Core, Gui, Widgets and Test, the windows platform plugin,
# and offscreen for the suites that run offscreen on Linux too. Moc, rcc and the
# other tools are the Linux Qt's, which is the same version: Debian 13's Qt 6.8, so
# this runs in the Debian 13 root (scripts/debian13.sh).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/qt-build.sh"

command -v x86_64-w64-mingw32-g++-posix >/dev/null || {
    echo "qt-windows: install g++-mingw-w64-x86-64-posix for the Windows cross compiler" >&2
    exit 1
}
command -v ninja >/dev/null || {
    echo "qt-windows: install ninja-build to build Qt" >&2
    exit 1
}
qt_core=$(qt_core_package) || {
    echo "qt-windows: install qt6-base-dev first (scripts/setup.sh)" >&2
    exit 1
}
version=$(dpkg-query -W -f='${source:Upstream-Version}' "$qt_core")
version=${version%%+*}

root="$cache/qt6-windows-$version"
prefix="$root/qt"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

source=$("$here/qt-source.sh") || exit 1

rm -rf "$prefix"
options=(
    -prefix "$prefix"
    -release -shared -optimize-size
    # Half the build's time, on the two cores it has.
    -unity-build
    -xplatform win32-g++
    -qt-host-path /usr
    -nomake examples -nomake tests
    -qt-zlib -qt-libpng -qt-pcre -qt-freetype -qt-harfbuzz -qt-doubleconversion
    -no-libjpeg -no-gif -no-opengl -no-feature-vulkan -no-dbus
    -no-feature-network -no-feature-sql -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    # Debian's repacked source has no src/3rdparty/wintab, which tablets need.
    -no-feature-tabletevent
    --
    -DCMAKE_TOOLCHAIN_FILE="$here/../cmake/mingw-w64.cmake"
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
build_qt Windows "$root" "$source" "${options[@]}"
# Qt's own translations are the same files on every platform: Debian's.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_*.qm "$prefix/translations/"
touch "$prefix/.complete"
echo "$prefix"
