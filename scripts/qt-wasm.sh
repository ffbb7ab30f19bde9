#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Builds Qt for WebAssembly from Debian's qt6-base source with Debian's emscripten,
# once per machine, into the cache, and prints the folder it is installed in.
# Only what Sumwick uses: Core, Gui and Widgets, static, on one thread, with
# asyncify so that a message box's exec() waits for the box to close.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/qt-build.sh"
for tool in emcc ninja; do
    command -v "$tool" >/dev/null || {
        echo "qt-wasm: install emscripten and ninja-build first (scripts/setup.sh)" >&2
        exit 1
    }
done
source_dir=$("$here/qt-source.sh")
version=$(dpkg-query -W -f='${source:Version}' "$(qt_core_package)")
work="$cache/qt6-wasm-$version"
prefix="$work/qt"

options=(
    -prefix "$prefix"
    -xplatform wasm-emscripten -qt-host-path /usr
    -release -optimize-size -static -unity-build
    -device-option QT_EMSCRIPTEN_ASYNCIFY=1
    -no-feature-thread
    -no-feature-network -no-feature-sql -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-dbus -no-feature-testlib
    -nomake examples -nomake tests
)
# A change of options, or of emscripten, is a new Qt.
stamp="${options[*]} $(emcc --version | sed -n 1p)"
if [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

# Qt's configure finds emscripten through an emsdk folder; Debian's emscripten
# has none, so a stand-in points into it.
emsdk="$work/emsdk"
rm -rf "$work"
mkdir -p "$emsdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
for tool in emcc em++ emar emranlib em-config; do
    ln -s "$(command -v "$tool")" "$emsdk/upstream/emscripten/$tool"
done
ln -s /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"
export EMSDK="$emsdk" EMSCRIPTEN=/usr/share/emscripten
# Debian's emscripten runs its tools with the first python3 on the PATH; Debian's own is
# the one it is packaged for.
export PATH=/usr/bin:$PATH
# emscripten's JavaScript tools load Debian's acorn, which a Node from elsewhere misses.
export NODE_PATH=/usr/share/nodejs

host_cmake=$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")
build_qt WebAssembly "$work" "$source_dir" "${options[@]}" -- \
    -DQT_HOST_PATH_CMAKE_DIR="$(dirname "$host_cmake")"
echo "$stamp" >"$prefix/.complete"
echo "$prefix"
