#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Builds the Debian package from a build tree, installs it on this machine, checks
# its files, opens the installed program on a virtual X server, and removes the
# package again, whatever happens in between. Installing needs root or
# passwordless sudo; without them the test is skipped.
#
# Usage: deb_install.sh BUILD_DIR/CPackConfig.cmake
set -euo pipefail

cpack_config=$1
skip=77 # the test's SKIP_RETURN_CODE in CTest
app_id=org.sumwick.Sumwick
# apt waits for the package database where dpkg would fail at once: other people
# on this machine may be installing packages too.
apt_get=(apt-get -y -q -o DPkg::Lock::Timeout=300)

if [ "$(id -u)" -eq 0 ]; then
    as_root=(env)
elif sudo -n true 2>/dev/null; then
    as_root=(sudo -n env)
else
    echo "SKIP: installing the package needs root or passwordless sudo"
    exit $skip
fi

# A copy someone installed on purpose is neither replaced nor removed.
status=$(dpkg-query -W -f='${db:Status-Status}' sumwick 2>/dev/null || true)
if [ -n "$status" ] && [ "$status" != not-installed ]; then
    echo "SKIP: sumwick is already on this machine ($status); the test would replace it"
    exit $skip
fi

work=$(mktemp -d)
chmod 755 "$work" # apt reads the package as its own unprivileged user
installed=false
source "$(dirname "$0")/../../scripts/xvfb.sh"
source "$(dirname "$0")/build_deb.sh"

clean_up()
{
    local result=$?
    stop_xvfb
    if $installed && ! "${as_root[@]}" "${apt_get[@]}" remove sumwick >"$work/remove.log" 2>&1; then
        cat "$work/remove.log" >&2
        echo "FAIL: could not remove sumwick; remove it by hand: dpkg -r sumwick" >&2
        result=1
    fi
    rm -rf "$work"
    exit $result
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

echo "building the package"
build_deb "$cpack_config" "$work"

[ "$(dpkg-deb -f "$deb" Package)" = sumwick ] || fail "the package is not named sumwick"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
# One package name a line, versions dropped.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
# The libraries' packages as this release names them: Debian 13 calls Qt's core
# library's libqt6core6t64.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for library in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libstdc++.so.6 libc.so.6; do
    owner=$(dpkg-query -S "*/$multiarch/$library" 2>/dev/null) ||
        fail "no installed package holds $library"
    needed=${owner%%:*}
    grep -qxF "$needed" <<<"$depends" || fail "the package does not depend on $needed ($library)"
done
for needed in qt6-qpa-plugins fonts-liberation; do
    grep -qxF "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done

echo "installing $(basename "$deb")"
installed=true
# Without recommends, so the declared dependencies alone must be enough.
"${as_root[@]}" DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" install --no-install-recommends \
    "$deb" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "apt-get could not install the package"; }

expected=(
    /usr/bin/sumwick
    "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    /usr/share/man/man1/sumwick.1.gz
    /usr/share/doc/sumwick/copyright
    /usr/share/doc/sumwick/changelog.gz
)
for size in 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    [ -f "$file" ] && [ "$(dpkg-query -S "$file" 2>/dev/null)" = "sumwick: $file" ] ||
        fail "$file is not installed by the package"
done
[ -x /usr/bin/sumwick ] || fail "/usr/bin/sumwick is not executable"
if ldd /usr/bin/sumwick | grep 'not found'; then
    fail "the installed program misses libraries"
fi

echo "opening the installed program on a virtual X server"
start_xvfb
launch_sumwick env -u QT_SCALE_FACTOR /usr/bin/sumwick
kill -0 "$app_pid" 2>/dev/null || fail "the program quit after opening its window"

# X11 docks pair the window with its entry by the window class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "/usr/share/applications/$app_id.desktop")
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"
xdotool search --class "^$wm_class\$" | grep -qx "$window" ||
    fail "the window's class is not the entry's StartupWMClass ($wm_class)"

kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=

echo "removing the package"
"${as_root[@]}" "${apt_get[@]}" remove sumwick >"$work/remove.log" 2>&1 ||
    { cat "$work/remove.log" >&2; fail "apt-get could not remove the package"; }
installed=false
for file in "${expected[@]}"; do
    [ ! -e "$file" ] || fail "$file is still there after the package was removed"
done
echo "PASS"
