# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# Helpers for running the real program on a virtual X server, bare or under a window
# manager. Source this file and call stop_xvfb from the caller's own EXIT trap. Needs
# Xvfb, xdotool, xprop and ImageMagick; openbox for start_openbox.

source "$(dirname "${BASH_SOURCE[0]}")/ready.sh"

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb()
{
    local size=${1:-1024x768x24} display=
    xvfb_dir=$(mktemp -d)
    mkfifo "$xvfb_dir/display"
    # Without -noreset the server starts afresh whenever its last client leaves, and a
    # client connecting just then, such as a window manager starting, is turned away.
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$xvfb_dir/display" \
        2>"$xvfb_dir/log" &
    xvfb_pid=$!
    display=$(ready_line "$xvfb_dir/display" 30 "$xvfb_dir/log" Xvfb) || return 1
    export DISPLAY=":$display"
}

# Starts openbox, Debian's plain window manager, on the X server and waits until it
# manages the screen. Its own settings, not the user's, so every run sees one frame.
start_openbox()
{
    if ! command -v openbox >/dev/null; then
        echo "openbox is not installed: run scripts/setup.sh" >&2
        return 1
    fi
    openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$xvfb_dir/openbox.log" 2>&1 &
    wm_pid=$!
    await_ready "$wm_pid" "$xvfb_dir/openbox.log" openbox window_manager_runs
}

window_manager_runs()
{
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Ends the program, the window manager and the server and waits for each, so that no
# server is still shutting down when the next one starts on the display number just freed.
stop_xvfb()
{
    local pid
    for pid in ${app_pid:-} ${wm_pid:-} ${xvfb_pid:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    app_pid=
    wm_pid=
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
    if ! window=$(window_named '.Sumwick|Sumwick.' --pid "$app_pid"); then
        cat "$xvfb_dir/program.log" >&2
        echo "no window of Sumwick appeared" >&2
        return 1
    fi
}

# Waits until the window $window is drawn and still: a shot of it has more than one
# colour and is the same as the shot before it. Given a picture, the shot must differ
# from it as well, as after a click that changes what the window shows. The last shot
# is left in $xvfb_dir/drawn.png.
await_drawn()
{
    rm -f "$xvfb_dir/drawn.png"
    poll_until 20 drawn_and_still "${1:-}"
}

drawn_and_still()
{
    local unlike=$1 shot=$xvfb_dir/drawn.png previous=$xvfb_dir/drawn-before.png
    [ -e "$shot" ] && mv "$shot" "$previous"
    import -window "$window" "$shot" 2>/dev/null || return 1
    [ "$(identify -format %k "$shot")" -gt 1 ] || return 1
    [ -z "$unlike" ] || [ "$(differing_pixels "$shot" "$unlike")" != 0 ] || return 1
    [ -e "$previous" ] && [ "$(differing_pixels "$shot" "$previous")" = 0 ]
}

# The number of pixels that differ between two pictures of the same size.
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# Prints the id of a visible window whose name matches, waiting up to 30 s;
# further arguments narrow the search. A search fails outright when a window goes
# while xdotool looks at it, as Wine's passing windows do: it is made again.
window_named()
{
    poll_until 30 first_window_named "$@"
}

first_window_named()
{
    local name=$1 found
    shift
    found=$(xdotool search --onlyvisible "$@" --name "$name" 2>/dev/null | head -n 1) || true
    [ -n "$found" ] && echo "$found"
}
