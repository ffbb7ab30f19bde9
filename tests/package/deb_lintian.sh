#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Builds the Debian package and has lintian check it: any error or warning fails.
#
# Usage: deb_lintian.sh BUILD_DIR/CPackConfig.cmake
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/build_deb.sh"

command -v lintian >/dev/null || fail "lintian is not installed; run scripts/setup.sh"
build_deb "$1" "$work"
echo "lintian $(basename "$deb")"
# Informational tags are shown too, but only errors and warnings fail.
status=0
report=$(lintian --tag-display-limit 0 --fail-on error,warning --display-info "$deb" 2>&1) ||
    status=$?
grep -v '^running with root privileges is not recommended!$' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings (exit $status)"
echo "PASS"
