#!/usr/bin/env bash
# Runs a command as a screen reader's world would see it: in a D-Bus session of its
# own, with the accessibility bus up and a virtual X server, Qt programs on xcb.
set -euo pipefail
if [ -z "${SUMWICK_OWN_SESSION:-}" ]; then
    if ! command -v dbus-run-session >/dev/null; then
        echo "FAIL: no dbus-run-session; scripts/setup.sh installs dbus" >&2
        exit 1
    fi
    SUMWICK_OWN_SESSION=1 exec timeout 600 dbus-run-session -- "$0" "$@"
fi

scripts=$(dirname "$0")/../../scripts
source "$scripts/xvfb.sh"
source "$scripts/a11ybus.sh"
trap 'stop_xvfb; stop_a11y_bus' EXIT
start_xvfb
start_a11y_bus
export QT_QPA_PLATFORM=xcb
timeout 300 "$@"
