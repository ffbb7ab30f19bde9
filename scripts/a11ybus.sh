# Helpers for running programs on the accessibility bus, where screen readers
# listen. Source this file inside a D-Bus session (dbus-run-session) and call
# stop_a11y_bus from the caller's own EXIT trap. Needs at-spi2-core and dbus.

# Starts the accessibility bus launcher, waits until it hands out the bus's
# address, and makes Qt programs started afterwards speak on it.
start_a11y_bus()
{
    local launcher=/usr/libexec/at-spi-bus-launcher address=
    if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        echo "no D-Bus session: run under dbus-run-session" >&2
        return 1
    fi
    if [ ! -x "$launcher" ]; then
        echo "no $launcher: install at-spi2-core" >&2
        return 1
    fi
    a11y_dir=$(mktemp -d)
    "$launcher" --launch-immediately >"$a11y_dir/log" 2>&1 &
    a11y_pid=$!
    # Asked before the launcher owns its name, D-Bus would start a second one.
    for _ in $(seq 100); do
        if timeout 5 dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
            grep -q true; then
            address=$(timeout 5 dbus-send --session --print-reply=literal --dest=org.a11y.Bus \
                /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || true
            break
        fi
        sleep 0.1
    done
    if [ -z "$address" ]; then
        cat "$a11y_dir/log" >&2
        echo "the accessibility bus did not start" >&2
        return 1
    fi
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Ends the launcher, which takes its bus down with it, and waits for it.
stop_a11y_bus()
{
    if [ -n "${a11y_pid:-}" ]; then
        kill "$a11y_pid" 2>/dev/null || true
        wait "$a11y_pid" 2>/dev/null || true
    fi
    a11y_pid=
    rm -rf "${a11y_dir:-}"
}
