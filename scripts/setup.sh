#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Installs what a Debian 12 or 13 machine lacks for Sumwick; packages already present
# are skipped. Runs as root or through sudo.
#   scripts/setup.sh          everything the test command needs
#   scripts/setup.sh run      building and opening the program only
#   scripts/setup.sh linux    that and the Linux suites with the package tests
#   scripts/setup.sh cross    that and the Windows and browser builds with their tests,
#                             which run in the Debian 13 root
# What it cannot install it says in one line, and exits with status 1.
set -euo pipefail

source "$(dirname "$0")/packages.sh"

purpose=${1:-all}
case "$purpose" in
run) wanted=("${build_packages[@]}" "${font_packages[@]}") ;;
linux) wanted=("${build_packages[@]}" "${font_packages[@]}" "${suite_packages[@]}"
    "${package_test_packages[@]}") ;;
all) wanted=("${build_packages[@]}" "${font_packages[@]}" "${suite_packages[@]}"
    "${package_test_packages[@]}" "${checker_packages[@]}" "${root_packages[@]}") ;;
cross)
    wanted=("${build_packages[@]}" "${font_packages[@]}" "${suite_packages[@]}"
        "${package_test_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}")
    # Node from elsewhere brings its own npm, which Debian's package would clash with.
    command -v npm >/dev/null || wanted+=(npm)
    ;;
*)
    echo "usage: scripts/setup.sh [run | linux | all | cross]" >&2
    exit 2
    ;;
esac

installed() { [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]; }
# apt-cache names a candidate only for a package in this release's archive. Read whole:
# a grep that stops at the first match would fail the pipe.
in_archive()
{
    local policy
    policy=$(apt-cache policy "$1" 2>/dev/null)
    [[ $policy =~ Candidate:\ [^\(] ]]
}

# Entries none of whose names is installed.
missing=()
for entry in "${wanted[@]}"; do
    IFS='|' read -ra names <<<"$entry"
    found=false
    for name in "${names[@]}"; do
        if installed "$name"; then
            found=true
            break
        fi
    done
    $found || missing+=("$entry")
done
# Wine gives a Windows program the language of a glibc locale that exists.
german=
if [ "$purpose" = cross ] && ! locale -a 2>/dev/null | grep -qx de_DE.utf8; then
    german=de_DE.UTF-8
fi
[ ${#missing[@]} -eq 0 ] && [ -z "$german" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "setup: cannot install ${missing[*]} $german: that needs root or sudo" >&2
    exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    if ! "${as_root[@]}" apt-get update -qq >"$log" 2>&1; then
        echo "setup: cannot install ${missing[*]}: apt-get update failed ($(grep -m1 '^[EW]:' "$log" || tail -n1 "$log"))" >&2
        exit 1
    fi
    packages=()
    unknown=()
    for entry in "${missing[@]}"; do
        IFS='|' read -ra names <<<"$entry"
        chosen=
        for name in "${names[@]}"; do
            if in_archive "$name"; then
                chosen=$name
                break
            fi
        done
        if [ -n "$chosen" ]; then
            packages+=("$chosen")
        else
            unknown+=("$entry")
        fi
    done
    if [ ${#unknown[@]} -gt 0 ]; then
        echo "setup: cannot install ${unknown[*]}: not in this release's archive" >&2
        exit 1
    fi
    echo "setup: installing ${packages[*]}"
    # Someone else on the machine may be installing packages too: wait for them.
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
        install -y -qq --no-install-recommends "${packages[@]}" >"$log" 2>&1; then
        echo "setup: cannot install ${packages[*]}: $(grep -m1 '^E:' "$log" || tail -n1 "$log")" >&2
        exit 1
    fi
fi
if [ -n "$german" ]; then
    echo "setup: generating the $german locale"
    "${as_root[@]}" sed -i "s/^# *\($german UTF-8\)/\1/" /etc/locale.gen
    "${as_root[@]}" locale-gen >/dev/null
fi
