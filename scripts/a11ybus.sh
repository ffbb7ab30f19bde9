# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# A private D-Bus session bus with the accessibility bus beside it, as a desktop
# session has them, for driving a program through AT-SPI as a screen reader does.
# Source this file, call start_a11y_bus, and call stop_a11y_bus from the caller's own
# EXIT trap. Needs dbus-daemon and at-spi2-core.

source "$(dirname "${BASH_SOURCE[0]}")/ready.sh"

a11y_launcher=/usr/libexec/at-spi-bus-launcher

# Starts both buses, exports DBUS_SESSION_BUS_ADDRESS and makes Qt programs started
# afterwards speak on the accessibility bus; waits until it answers, 10 s at most.
start_a11y_bus()
{
    local address=
    if ! command -v dbus-daemon >/dev/null || [ ! -x "$a11y_launcher" ]; then
        echo "the accessibility bus needs dbus-daemon and at-spi2-core: run scripts/setup.sh" >&2
        return 1
    fi
    a11y_dir=$(mktemp -d)
    mkfifo "$a11y_dir/address"
    dbus-daemon --session --nofork --print-address=3 3>"$a11y_dir/address" >"$a11y_dir/session.log" 2>&1 &
    session_bus_pid=$!
    address=$(ready_line "$a11y_dir/address" 10 "$a11y_dir/session.log" \
        "the D-Bus session bus") || return 1
    export DBUS_SESSION_BUS_ADDRESS=$address
    # The launcher puts its socket in the runtime folder, or in the home folder without
    # one: a folder of its own keeps runs side by side apart.
    XDG_RUNTIME_DIR=$a11y_dir "$a11y_launcher" --launch-immediately --a11y=1 \
        >"$a11y_dir/launcher.log" 2>&1 &
    a11y_launcher_pid=$!
    await_ready "$a11y_launcher_pid" "$a11y_dir/launcher.log" "the accessibility bus" \
        a11y_bus_answers || return 1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

a11y_bus_answers()
{
    dbus-send --session --reply-timeout=1000 --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}

# Ends the accessibility bus's daemon, which its launcher started and reaps, then the
# launcher and the session bus, and waits for each.
stop_a11y_bus()
{
    local pid
    if [ -n "${a11y_launcher_pid:-}" ]; then
        for pid in $(pgrep -P "$a11y_launcher_pid"); do
            kill "$pid" 2>/dev/null || true
        done
    fi
    for pid in ${a11y_launcher_pid:-} ${session_bus_pid:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    a11y_launcher_pid=
    session_bus_pid=
    rm -rf "${a11y_dir:-}"
}
