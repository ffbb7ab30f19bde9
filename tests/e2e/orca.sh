#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Runs the program under the real Orca screen reader, as a blind child's desktop has
# it: openbox on a virtual X server, the accessibility bus, and speech-dispatcher with
# its sound going to ALSA's null device. The driver given, a Python script, starts Orca:
#   orca.sh DRIVER ARGUMENTS...
set -euo pipefail

scripts=$(dirname "$0")/../../scripts
source "$scripts/xvfb.sh"
source "$scripts/a11ybus.sh"
for tool in orca speech-dispatcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: run scripts/setup.sh" >&2
        exit 1
    fi
done

home=$(mktemp -d)
# Orca starts speech-dispatcher, which would linger a while after it.
stop_speech()
{
    local pid_file=$home/run/speech-dispatcher/pid/speech-dispatcher.pid
    [ -f "$pid_file" ] && kill "$(cat "$pid_file")" 2>/dev/null || true
}
trap 'stop_speech; stop_xvfb; stop_a11y_bus; rm -rf "$home"' EXIT
start_xvfb
start_openbox
start_a11y_bus

# Orca's and speech-dispatcher's settings and sockets of this run, not the user's.
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF

# The words checked are the English ones, and the window is a real one on the X server.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
# The drivers share what they hear Orca say by.
export PYTHONPATH=$(cd "$(dirname "$0")" && pwd)
timeout 300 python3 "$@"
