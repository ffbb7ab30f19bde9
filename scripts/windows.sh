#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Builds Sumwick for 64-bit Windows and packs it twice, in build-windows/:
# sumwick-<version>-setup.exe, an installer for one user, and
# sumwick-<version>-windows-x64.zip, the same program to unpack and run anywhere;
# build-windows/Sumwick/ is the program folder they hold.
# Qt for Windows is built once per machine first (scripts/qt-windows.sh). It all runs
# in the Debian 13 root.
#   scripts/windows.sh         builds and packs
#   scripts/windows.sh --test  builds and packs, then runs the suites under Wine and
#                              the installer and the zip as a user gets them
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/qt-build.sh
source scripts/steps.sh
in_debian13 scripts/windows.sh "$@"

case "${1:-}" in
--test | "") ;;
*)
    echo "usage: scripts/windows.sh [--test]" >&2
    exit 2
    ;;
esac

need()
{
    command -v "$1" >/dev/null || {
        echo "windows: install $2 to build for Windows" >&2
        exit 1
    }
}
need x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix
need makensis nsis

qt=$(scripts/qt-windows.sh)
build=build-windows
forget_other_qt "$build" "$qt"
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
# The test programs run under Wine, and those whose cases run one by one are asked for
# them when CTest runs, not at every build. A unity build: the cross-compiler reads
# Qt's headers once for several files, which more than halves the build's processor
# time.
wine_run=("$PWD/tests/windows/wine.sh" "$qt/bin" "$PWD/$build/wine")
# The source Qt was built from, for its licence files.
qt_source=$(scripts/qt-source.sh)
step configure cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_PREFIX_PATH="$gtest" -DCMAKE_FIND_ROOT_PATH="$gtest" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(IFS=';'; echo "${wine_run[*]}")" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
    -DSUMWICK_QT_SOURCE_DIR="$qt_source" -DCMAKE_UNITY_BUILD=ON \
    >/dev/null
# A Wine prefix takes some 20 s to make, more than CTest waits for a list of tests.
step "Wine prefix" "${wine_run[@]}" wineboot
step build nice -n 10 cmake --build "$build" --parallel 2

# The packages, made by CPack from the build's install rules (cmake/windows-package.cmake).
packages()
{
    step packages bash -c 'cd "$1" && cpack' bash "$build" |
        sed -n 's/^-- NSIS: \(installed size .*\)/windows: \1/p'
    local version
    version=$(sed -n 's/^project(Sumwick VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    ls -l "$build/sumwick-$version-setup.exe" "$build/sumwick-$version-windows-x64.zip" |
        awk '{print "windows: " $NF ", " $5 " bytes"}'
    # The same program folder, to look inside and to test the packages against.
    rm -rf "$build/Sumwick"
    cmake --install "$build" --prefix "$build/Sumwick" >/dev/null
}

if [ "${1:-}" != --test ]; then
    packages
    exit 0
fi

# The suites under Wine leave much of the two cores idle, waiting on Wine, and NSIS
# compressing the installer takes one for a while: the packages are made meanwhile,
# their lines held back until the suites' are out.
packages >"$build/packages.log" 2>&1 &
packing=$!
step suites ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
wait "$packing" || {
    cat "$build/packages.log"
    exit 1
}
cat "$build/packages.log"
# The Linux window's control places to hold the Windows one to, and the reader of
# its texts' contrast on the screen: the Debian 13 build.
cmake -S . -B build-debian13 -DBUILD_TESTING=ON >/dev/null
step "Linux geometry and contrast" cmake --build build-debian13 --target window_geometry screen_contrast >/dev/null
step "end to end" tests/windows/e2e.sh "$build" "$qt/bin" build-debian13/tests/window_geometry \
    build-debian13/tests/screen_contrast "$build/e2e"
