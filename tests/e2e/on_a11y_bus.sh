#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Runs a command as a screen reader's world would see it: in a D-Bus session of its
# own, with the accessibility bus up and a virtual X server, Qt programs on xcb.
set -euo pipefail

scripts=$(dirname "$0")/../../scripts
source "$scripts/xvfb.sh"
source "$scripts/a11ybus.sh"
trap 'stop_xvfb; stop_a11y_bus' EXIT
start_xvfb
start_a11y_bus
export QT_QPA_PLATFORM=xcb
timeout 300 "$@"
