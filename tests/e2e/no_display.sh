#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# The program started where no window can open: one line on standard error, exit
# status 1, and no hang, whichever display is missing.
set -uo pipefail
program=$1
failed=0

check()
{
    local what=$1 errors status
    shift
    errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" \
        timeout 20 "$program" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$errors" | wc -l)" -ne 1 ] ||
        [[ $errors != "sumwick: cannot open the window: "* ]]; then
        echo "FAIL $what: exit $status, said:" >&2
        printf '%s\n' "$errors" >&2
        failed=1
    else
        echo "ok   $what: $errors"
    fi
}

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# A file where a display's socket should be: found, but nothing answers on it.
touch "$runtime/not-a-socket"

check "no display at all"
check "X asked for, DISPLAY unset" QT_QPA_PLATFORM=xcb
check "X display nobody serves" DISPLAY=:987
check "Wayland asked for, no socket" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-987
check "Wayland socket nobody serves" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=not-a-socket
exit "$failed"
