#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Runs a cross-built Windows program under Wine: CTest's emulator for the Windows
# build. Usage: wine.sh <Qt's bin folder> <Wine prefix> <program> [arguments...]
# The prefix is made on first use. Wine hands no QT_* variable on to a program, so
# the offscreen platform's font folder is set in the prefix's own environment.
set -euo pipefail

qt_bin=$1
prefix=$2
shift 2

source "$(dirname "$0")/wineprefix.sh"
use_prefix "$prefix"
windows_path() { echo "Z:${1//\//\\}"; }
# Qt's DLLs and the mingw runtime's, where the build left them.
runtime() { dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$1")"; }
export WINEPATH
WINEPATH="$(windows_path "$qt_bin");$(windows_path "$(runtime libstdc++-6.dll)");$(windows_path "$(runtime libwinpthread-1.dll)")"

mkdir -p "$(dirname "$prefix")"
(
    flock 9
    [ -f "$prefix/.ready" ] && exit 0
    # The layout's faces, and for Chinese, Japanese and Korean the face a Windows desktop has
    # for their characters: Noto CJK stands in for it. Windows' own Arial has Arabic and
    # Hebrew letters, Liberation Sans has not: DejaVu Sans stands in for those.
    # Qt 6.8's offscreen platform on Windows reads .ttf and .otf files from the folder
    # but no longer .ttc ones (6.4 did), so the CJK collections go in under an .otf
    # name: FreeType opens a file by what it holds. Drop the renaming once Debian's
    # Noto CJK comes as .otf files or Qt reads .ttc files there again.
    mkdir -p "$prefix/fonts"
    ln -sf /usr/share/fonts/truetype/liberation/*.ttf \
        /usr/share/fonts/truetype/dejavu/DejaVuSans{,-Bold}.ttf "$prefix/fonts/"
    for face in Regular Bold; do
        ln -sf /usr/share/fonts/opentype/noto/NotoSansCJK-$face.ttc "$prefix/fonts/NotoSansCJK-$face.otf"
    done
    "$wine" reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ /f \
        /d "$(windows_path "$prefix/fonts")" >/dev/null 2>&1
    touch "$prefix/.ready"
) 9>"$prefix.lock"

exec "$wine" "$@"
