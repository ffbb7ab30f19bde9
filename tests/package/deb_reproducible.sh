#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Builds the Debian package twice from one build tree, the second at least a second
# later, and fails unless the two are the same to the byte; where they differ,
# diffoscope shows how. Both run under Debian's umask, 022: CPack 3.25 gives the
# members of the .deb's outer archive the modes that the umask leaves.
#
# Usage: deb_reproducible.sh BUILD_DIR/CPackConfig.cmake
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/build_deb.sh"

umask 022
mkdir "$work/first" "$work/second"
build_deb "$1" "$work/first"
first=$deb
# Time stamps that leak into the package differ from one second to the next.
sleep 1.1
build_deb "$1" "$work/second"
second=$deb
if cmp "$first" "$second"; then
    echo "two builds of $(basename "$deb") are the same to the byte"
    echo "PASS"
    exit 0
fi
command -v diffoscope >/dev/null ||
    fail "the two builds differ, and diffoscope is not installed to show how: run scripts/setup.sh"
diffoscope --text - "$first" "$second" || true
fail "two builds of the package differ (above)"
