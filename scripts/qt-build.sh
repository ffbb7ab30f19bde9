# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# Shared by the scripts that build Qt for another platform from Debian's qt6-base
# source into the cache. Source this file.

cache=${SUMWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sumwick}

# Qt for Windows and for the browser is built from Debian 13's Qt 6.8 with Debian 13's
# toolchains: on another release, runs the calling script ($1, with its arguments) in
# the Debian 13 root instead, and does not return.
in_debian13()
{
    [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" = trixie ] ||
        exec "$(dirname "${BASH_SOURCE[0]}")/debian13.sh" "$@"
}

# Empties build folder $1 where it was set up with a Qt other than the one in folder $2:
# CMake keeps the toolchain a folder was first set up with.
forget_other_qt()
{
    [ ! -f "$1/CMakeCache.txt" ] || grep -qxF "Qt6_DIR:PATH=$2/lib/cmake/Qt6" "$1/CMakeCache.txt" ||
        rm -rf "$1"
}

# Prints the package that holds Qt's core library, whose source is qt6-base: it is
# libqt6core6 on Debian 12 and libqt6core6t64 on Debian 13. Prints nothing and fails
# where Qt is not installed.
qt_core_package()
{
    local owner
    owner=$(dpkg-query -S '*/libQt6Core.so.6' 2>/dev/null) || return 1
    echo "${owner%%:*}"
}

# Configures Qt's source in folder $3 in $2/build with the options after the third
# argument (CMake's after a "--"), builds it on two cores at low priority, so that a
# machine's other work goes on, and installs it, logging to $2/build.log; on failure
# shows the log's end and says that the Qt for $1 did not build.
build_qt()
{
    local platform=$1 work=$2 source_dir=$3 started=$SECONDS
    shift 3
    local log="$work/build.log"
    # A configure that stopped half-way leaves a cache that the next one trips over.
    rm -rf "$work/build"
    mkdir -p "$work/build"
    echo "building Qt for $platform; the log is $log" >&2
    # The processor time too: on a shared machine the wall time says more about the
    # neighbours than about the build.
    local TIMEFORMAT='%U %S' cpu
    if ! cpu=$({ time { (cd "$work/build" &&
        nice -n 10 "$source_dir/configure" "$@" &&
        nice -n 10 cmake --build . --parallel 2 &&
        cmake --install .) >"$log" 2>&1; }; } 2>&1); then
        tail -n 30 "$log" >&2
        echo "the Qt for $platform did not build; the whole log is $log" >&2
        return 1
    fi
    cpu=$(echo "$cpu" | tail -n 1 | awk '{printf "%d", ($1 + $2) / 60}')
    echo "Qt for $platform built in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s, $cpu min of processor time" |
        tee -a "$log" >&2
    rm -rf "$work/build"
}
