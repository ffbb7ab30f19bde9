#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# A smoke test of the real program in a native Wayland session: weston's headless
# compositor, the program on Qt's wayland platform, and input through the
# accessibility bus, since the compositor gives none. The program opens its window,
# paints each page as its tab is picked, shows "Wrong!" as a modal box, and ends
# without a complaint from Qt or the compositor.
set -euo pipefail
program=$1
out=${2:-.}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/a11ybus.sh"
# Debian's interpreter, which has the AT-SPI bindings, whatever python3 comes first.
python=/usr/bin/python3

runtime=$(mktemp -d) # 0700, as Wayland wants its runtime folder
weston_pid=
app_pid=
clean_up()
{
    local result=$? pid
    for pid in $app_pid $weston_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    stop_a11y_bus
    rm -rf "$runtime"
    exit $result
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

command -v weston >/dev/null || fail "weston is not installed: run scripts/setup.sh"
[ -n "$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-*.so' 2>/dev/null)" ] ||
    fail "Qt's wayland platform is not installed (qt6-wayland): run scripts/setup.sh"
"$python" -c 'import pyatspi' 2>/dev/null ||
    fail "the AT-SPI bindings are not installed (python3-pyatspi): run scripts/setup.sh"
mkdir -p "$out"

export XDG_RUNTIME_DIR=$runtime
export WAYLAND_DISPLAY=sumwick-test
# --debug lets weston-screenshooter take the screen; the user's weston.ini stays out.
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
    --width=1024 --height=768 --idle-time=0 --no-config --debug >"$out/weston.log" 2>&1 &
weston_pid=$!
weston_listens() { [ -S "$runtime/$WAYLAND_DISPLAY" ]; }
await_ready "$weston_pid" "$out/weston.log" weston weston_listens ||
    fail "weston did not start: no Wayland socket within 10 s"

start_a11y_bus
"$python" "$here/wayland_drive.py" desktop "$out"

QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$out/program.log" 2>&1 &
app_pid=$!
"$python" "$here/wayland_drive.py" drive "$app_pid" "$out" ||
    { cat "$out/program.log" >&2; fail "the program did not pass through its pages and box"; }

# No input reaches the window to close it, so the program is asked to end; it must
# still be running to be asked, and go at once.
! ended "$app_pid" || fail "the program had ended before it was closed"
kill "$app_pid"
poll_until 10 ended "$app_pid" || fail "the program did not end within 10 s"
app_pid=
# Qt reports a broken connection or a protocol error on standard error, and so does
# the compositor in its log.
if grep -iE 'wayland|error|warning|critical' "$out/program.log" >&2; then
    fail "the program complained (above)"
fi
if grep -iE 'protocol error|client .* (died|crash)' "$out/weston.log" >&2; then
    fail "weston reports an error from the program (above)"
fi
! ended "$weston_pid" || fail "weston ended during the test"
echo "PASS"
