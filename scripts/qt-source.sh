#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Unpacks Debian's qt6-base source, the same Qt as the Linux build links, for the
# Qt builds of other platforms, and prints the folder it is in. Fetched once per
# machine into the cache; /etc/apt is left alone: the deb-src list and apt's
# package lists for it live in the cache as well.
set -euo pipefail

source "$(dirname "$0")/qt-build.sh"
qt_core=$(qt_core_package) || {
    echo "qt-source: install qt6-base-dev first (scripts/setup.sh)" >&2
    exit 1
}
version=$(dpkg-query -W -f='${source:Version}' "$qt_core")
upstream=$(dpkg-query -W -f='${source:Upstream-Version}' "$qt_core")
unpacked="$cache/qt6-base-$version/qt6-base-$upstream"
if [ -f "$unpacked/.complete" ]; then
    echo "$unpacked"
    exit 0
fi

command -v dpkg-source >/dev/null || {
    echo "qt-source: install dpkg-dev to unpack Qt's source" >&2
    exit 1
}

# Each release's lists apart: Debian 12 and the Debian 13 root share the cache.
apt_dir="$cache/apt-$(. /etc/os-release && echo "$VERSION_CODENAME")"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
# The machine's own Debian mirrors, as source lists.
for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$list" >"$apt_dir/sources.list.d/$(basename "$list")"
done
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list"
else
    : >"$apt_dir/sources.list"
fi
apt_options=(
    -o Dir::Etc::sourcelist="$apt_dir/sources.list"
    -o Dir::Etc::sourceparts="$apt_dir/sources.list.d"
    -o Dir::State::Lists="$apt_dir/lists"
    -o Debug::NoLocking=1
)

work="$cache/qt6-base-$version"
rm -rf "$work"
mkdir -p "$work"
if ! apt-get "${apt_options[@]}" update -qq >"$work/fetch.log" 2>&1 ||
    ! (cd "$work" && apt-get "${apt_options[@]}" source -qq "qt6-base=$version") >>"$work/fetch.log" 2>&1; then
    echo "qt-source: Debian's qt6-base $version source could not be fetched: $(grep -m1 -E '^(E|W):' "$work/fetch.log" || tail -n 1 "$work/fetch.log") (the whole log is $work/fetch.log)" >&2
    exit 1
fi
[ -d "$unpacked" ] || {
    echo "qt-source: the source did not unpack into $unpacked" >&2
    exit 1
}
touch "$unpacked/.complete"
echo "$unpacked"
