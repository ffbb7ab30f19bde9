# Helpers for running the real program on a virtual X server; source this file.
# Needs Xvfb and xdotool. Cleans up after itself on exit.

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb()
{
    local size=${1:-800x600x24}
    xvfb_dir=$(mktemp -d)
    Xvfb -displayfd 7 -screen 0 "$size" -nolisten tcp 7>"$xvfb_dir/display" 2>"$xvfb_dir/log" &
    xvfb_pid=$!
    trap stop_xvfb EXIT
    for _ in $(seq 100); do
        [ -s "$xvfb_dir/display" ] && break
        sleep 0.1
    done
    [ -s "$xvfb_dir/display" ] || { echo "Xvfb did not start:" >&2; cat "$xvfb_dir/log" >&2; return 1; }
    export DISPLAY=":$(cat "$xvfb_dir/display")"
}

stop_xvfb()
{
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "${xvfb_dir:-}"
}

# Starts the program given as arguments and prints the id of its main window.
launch_and_find_window()
{
    QT_QPA_PLATFORM=xcb "$@" >/dev/null 2>&1 &
    app_pid=$!
    window_with_name '^Test Your Sumwick$'
}

# Prints the id of the visible window whose name matches, waiting up to 20 s.
window_with_name()
{
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window named $1 appeared" >&2
    return 1
}
