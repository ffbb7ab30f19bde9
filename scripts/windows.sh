#!/usr/bin/env bash
# Builds Sumwick for 64-bit Windows and packs it twice, in build-windows/:
# sumwick-<version>-setup.exe, an installer for one user, and
# sumwick-<version>-windows-x64.zip, the same program to unpack and run anywhere.
# Qt for Windows is built once per machine first (scripts/qt-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

need()
{
    command -v "$1" >/dev/null || {
        echo "windows: install $2 to build for Windows" >&2
        exit 1
    }
}
need x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix
need makensis nsis
need zip zip

source "$(dirname "$0")/qt-build.sh"
qt=$(scripts/qt-windows.sh)
build=build-windows
toolchain=$PWD/cmake/mingw-w64.cmake

# GoogleTest from Debian's own source, cross-built once like Qt.
gtest_version=$(dpkg-query -W -f='${Version}' googletest)
gtest="$cache/googletest-windows-$gtest_version"
if [ ! -f "$gtest/.complete" ]; then
    rm -rf "$gtest"
    cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$gtest" \
        -DBUILD_GMOCK=OFF >/dev/null
    nice -n 10 cmake --build "$gtest/build" --parallel 2 >/dev/null
    cmake --install "$gtest/build" >/dev/null
    rm -rf "$gtest/build"
    touch "$gtest/.complete"
fi

# Qt's toolchain file loads the mingw one of this checkout, wherever Qt was built from.
# The test programs run under Wine, and are asked for their tests when CTest runs,
# not at every build.
wine_run=("$PWD/tests/windows/wine.sh" "$qt/bin" "$PWD/$build/wine")
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_PREFIX_PATH="$gtest" -DCMAKE_FIND_ROOT_PATH="$gtest" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(IFS=';'; echo "${wine_run[*]}")" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
    >/dev/null
# A Wine prefix takes some 20 s to make, more than CTest waits for a list of tests.
"${wine_run[@]}" wineboot
nice -n 10 cmake --build "$build" --parallel 2

version=$(sed -n 's/^project(Sumwick VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
stage="$build/Sumwick"
rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/translations" "$stage/licences"

cp "$build/app/sumwick.exe" "$stage/"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)" "$stage/"
done
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/platforms/*.dll

# Qt looks for its plugins and translations beside the program, not in the folder
# it was built for.
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' >"$stage/qt.conf"
# Qt has no texts of its own in some of Sumwick's languages: there its OK stays "OK".
for ts in translations/sumwick_*.ts; do
    language=$(basename "$ts" .ts)
    qm=$qt/translations/qtbase_${language#sumwick_}.qm
    [ ! -f "$qm" ] || cp "$qm" "$stage/translations/"
done

# Windows text files: CR LF line ends, so that Notepad shows their lines.
crlf() { sed 's/$/\r/' "$1" >"$2"; }
crlf LICENSE "$stage/LICENSE.txt"
qt_source=$(scripts/qt-source.sh)
qt_core=$(qt_core_package)
qt_package=$(dpkg-query -W -f='${source:Package} ${source:Version}' "$qt_core")
qt_version=$(dpkg-query -W -f='${source:Upstream-Version}' "$qt_core")
cat >"$build/QT.txt" <<TEXT
Sumwick for Windows runs on Qt ${qt_version%%+*}, which is free software under the
GNU Lesser General Public License, version 3: LGPL-3.0-only.txt here, with
GPL-3.0-only.txt that it builds on. Qt's DLLs are built, unchanged, from Debian's
source package ${qt_package% *}, version ${qt_package#* }:
https://sources.debian.org/src/${qt_package// //}/
Built into them: FreeType, HarfBuzz, PCRE2, libpng, zlib and double-conversion,
each under the terms in its file here. Portions of this software are copyright
(c) 2022 The FreeType Project (www.freetype.org). All rights reserved.
TEXT
crlf "$build/QT.txt" "$stage/licences/QT.txt"
for licence in LGPL-3.0-only GPL-3.0-only; do
    crlf "$qt_source/LICENSES/$licence.txt" "$stage/licences/$licence.txt"
done
for bundled in freetype:freetype/docs/FTL.TXT harfbuzz:harfbuzz-ng/COPYING pcre2:pcre2/LICENCE \
    libpng:libpng/LICENSE zlib:zlib/LICENSE double-conversion:double-conversion/LICENSE; do
    crlf "$qt_source/src/3rdparty/${bundled#*:}" "$stage/licences/${bundled%%:*}.txt"
done

zip_name="sumwick-$version-windows-x64.zip"
rm -f "$build/$zip_name"
(cd "$build" && zip -qr9 "$zip_name" Sumwick)

# The installer takes the list of files from the folder itself, for putting them
# in and for taking them out again.
(
    cd "$stage"
    find . -type f | sed 's|^\./||' | sort |
        awk '{ dir = $0; sub(/\/?[^\/]*$/, "", dir); gsub(/\//, "\\", dir);
               printf "SetOutPath \"$INSTDIR%s%s\"\nFile \"${STAGE}/%s\"\n",
                      (dir == "" ? "" : "\\"), dir, $0 }'
) >"$build/install-files.nsh"
(
    cd "$stage"
    find . -type f | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
    find . -type d ! -name . | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
) >"$build/uninstall-files.nsh"
installed_kib=$(du -sk --apparent-size "$stage" | cut -f1)

makensis -V2 -INPUTCHARSET UTF8 \
    -DVERSION="$version" -DSTAGE="$PWD/$stage" -DBUILD="$PWD/$build" \
    -DICON="$PWD/data/icons/sumwick.ico" -DINSTALLED_KIB="$installed_kib" \
    -DOUTFILE="$PWD/$build/sumwick-$version-setup.exe" data/sumwick.nsi

ls -l "$build/sumwick-$version-setup.exe" "$build/$zip_name" | awk '{print "windows: " $NF ", " $5 " bytes"}'
echo "windows: installed size $installed_kib KiB"
