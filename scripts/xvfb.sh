# Helpers for running the real program on a virtual X server. Source this file and
# call stop_xvfb from the caller's own EXIT trap. Needs Xvfb and xdotool.

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb()
{
    local size=${1:-1024x768x24} display=
    xvfb_dir=$(mktemp -d)
    mkfifo "$xvfb_dir/display"
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$xvfb_dir/display" 2>"$xvfb_dir/log" &
    xvfb_pid=$!
    read -r -t 30 display <"$xvfb_dir/display" || true
    if [ -z "$display" ]; then
        cat "$xvfb_dir/log" >&2
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$display"
}

# Ends the program and the server and waits for both, so that no server is still
# shutting down when the next one starts on the display number just freed.
stop_xvfb()
{
    local pid
    for pid in ${app_pid:-} ${xvfb_pid:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    app_pid=
    xvfb_pid=
    rm -rf "${xvfb_dir:-}"
}

# Starts the program given as arguments on the X server and sets app_pid and
# window, the id of its main window.
launch_sumwick()
{
    QT_QPA_PLATFORM=xcb "$@" >"$xvfb_dir/program.log" 2>&1 &
    app_pid=$!
    # The caption holds the name in every language; a message box's is the name alone.
    window=$(window_named '.Sumwick|Sumwick.' --pid "$app_pid")
    if [ -z "$window" ]; then
        cat "$xvfb_dir/program.log" >&2
        echo "no window of Sumwick appeared" >&2
        return 1
    fi
}

# Prints the id of a visible window whose name matches, waiting up to 30 s;
# further arguments narrow the search.
window_named()
{
    local name=$1
    shift
    timeout 30 xdotool search --sync --onlyvisible "$@" --name "$name" 2>/dev/null | head -n 1
}
