#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Drives the real program under openbox on a virtual X server with real key presses
# and clicks: the window opens framed near the centre of the screen; keys 1 to 5 and
# a click each count an attempt also after a "Wrong!" box was closed with Return, as
# the focus comes back to the window; the title bars of "Wrong!" and "Time's up!" show
# their title whole; and after a tab change the window's outer size, openbox's frame
# included, holds the timer strip.
#   openbox.sh PROGRAM WINDOW_GEOMETRY_PROGRAM [OUT]
set -euo pipefail
program=$1
out=${3:-.}
mkdir -p "$out"
source "$(dirname "$0")/../../scripts/xvfb.sh"
source "$(dirname "$0")/window_places.sh"

load_places "$2"
score_region=$(region 0/lbl9)
screen_width=1024
screen_height=768

# x, y, width and height of a window's client area on the screen.
client_geometry()
{
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^  Width:/ { w = $NF } /^  Height:/ { h = $NF } END { print x, y, w, h }'
}
# Left, right, top and bottom widths of the frame openbox draws round a window.
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,; }
framed() { [ -n "$(frame_extents "$1")" ]; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
open_box_shown() { [ -n "$(message_box)" ]; }
score_changed_since() { shot now && [ "$(changed "$1" now "$score_region" | sed 's/[^0-9].*//')" -gt 0 ]; }
box_or_score_change() { open_box_shown || score_changed_since "$1"; }

trap stop_xvfb EXIT
start_xvfb "${screen_width}x${screen_height}x24"
start_openbox
launch_sumwick "$program"

poll_until 10 framed "$window" || fail "openbox put no frame round the window"
read -r left right top bottom <<<"$(frame_extents "$window")"
[ "$top" -gt 0 ] || fail "the window's frame has no title bar"
read -r x y width height <<<"$(client_geometry "$window")"
frame_x=$((x - left))
frame_y=$((y - top))
# Qt centres the window before it learns the size of the frame, so the frame may sit
# off centre by as much as the frame's own height.
dx=$((frame_x + (left + width + right) / 2 - screen_width / 2))
dy=$((frame_y + (top + height + bottom) / 2 - screen_height / 2))
echo "window framed ${left},${right},${top},${bottom} px, its centre ${dx},${dy} px from the screen's"
[ "${dx#-}" -le $((top + bottom)) ] && [ "${dy#-}" -le $((top + bottom)) ] ||
    fail "the window opened ${dx},${dy} px away from the centre of the screen"
poll_until 10 active_is "$window" || fail "the window did not get the focus when it opened"
await_drawn || fail "the window was not drawn"

# Closes the open box with Return, as a user would once the box has the focus, and
# checks that the focus comes back to the window.
close_box_with_return()
{
    local box=$1
    poll_until 10 active_is "$box" || fail "the box did not get the focus"
    xdotool key Return
    poll_until 10 no_box || fail "the box did not close on Return"
    poll_until 10 active_is "$window" || fail "the focus did not come back to the window after the box"
}

# The title bar of a box: openbox shortens a title that does not fit to an ellipsis.
# Between the box's icon and its three buttons, the light text of "Sumwick" is some
# 55 pixels wide, that of "..." 8. The box itself, once drawn, is kept as $out/box-$3.png
# for a reader of its text.
check_title_bar()
{
    local box=$1 message=$2 bx by bwidth bheight bleft bright btop bbottom text main=$window
    window=$box
    await_drawn || fail "the $message box was not drawn"
    window=$main
    cp "$xvfb_dir/drawn.png" "$out/box-$3.png"
    read -r bx by bwidth bheight <<<"$(client_geometry "$box")"
    read -r bleft bright btop bbottom <<<"$(frame_extents "$box")"
    import -window root -crop "$((bleft + bwidth + bright - 80))x$((btop - 4))+$((bx - bleft + 24))+$((by - btop + 2))" \
        "$out/box-title.png"
    text=$(convert "$out/box-title.png" -colorspace Gray -threshold 90% -bordercolor black \
        -border 1 -trim -format '%w' info: 2>/dev/null || echo 0)
    echo "$message box ${bwidth}x${bheight} px, title text ${text} px wide"
    [ "$text" -ge 30 ] ||
        fail "the $message box's title bar does not show \"Sumwick\" whole (text ${text} px wide)"
}

boxes=0
for key in 1 2 3 4 5; do
    # Drawn again where the box stood, so that the picture shows the score.
    await_drawn || fail "the window was not drawn again after the box"
    shot before
    xdotool key "$key"
    poll_until 10 box_or_score_change before || fail "key $key counted no attempt"
    box=$(message_box)
    if [ -n "$box" ]; then
        boxes=$((boxes + 1))
        [ $boxes -gt 1 ] || check_title_bar "$box" '"Wrong!"' wrong
        poll_until 10 score_changed_since before || fail "key $key opened a box but counted no attempt"
        close_box_with_return "$box"
    fi
done
echo "keys 1 to 5 each counted an attempt; $boxes of them opened \"Wrong!\""
[ $boxes -gt 0 ] || fail "no key opened \"Wrong!\", so none was pressed after a box"

read -r x y <<<"$(centre 0/lbl4)"
await_drawn || fail "the window was not drawn again after the box"
shot before
xdotool mousemove --window "$window" "$x" "$y" click 1
poll_until 10 box_or_score_change before || fail "a click on a tile after the box counted no attempt"
box=$(message_box)
[ -z "$box" ] || close_box_with_return "$box"
echo "a click on a tile after the box counted an attempt"

read -r x y <<<"$(centre tab/1)"
xdotool mousemove --window "$window" "$x" "$y" click 1
# The frame the program sizes its window for: openbox's, or under Wine the one Windows
# would draw, which openbox draws in its place (SUMWICK_FRAME_SIZE, "width height").
read -r frame_width frame_height <<<"${SUMWICK_FRAME_SIZE:-$((left + right)) $((top + bottom))}"
outer_size() { read -r _ _ width height <<<"$(client_geometry "$window")" &&
    [ "$((frame_width + width))x$((frame_height + height))" = "$1" ]; }
# The outer size the window gives itself, 3950 by 5520 twips at 15 twips a pixel.
expected="263x368"
poll_until 10 outer_size "$expected" ||
    fail "after a tab change the window's outer size is $((frame_width + width))x$((frame_height + height)), not $expected"
read -r x y width height <<<"$(place 0/fratime)"
strip_right=$((x + width))
strip_bottom=$((y + height))
read -r x y width height <<<"$(client_geometry "$window")"
[ "$((x - left))x$((y - top))" = "${frame_x}x$frame_y" ] || fail "the tab change moved the window"
echo "after a tab change: outer size $expected, client ${width}x$height, timer strip to ${strip_right}x$strip_bottom"
[ "$strip_right" -le "$width" ] && [ "$strip_bottom" -le "$height" ] ||
    fail "the timer strip reaches ${strip_right}x$strip_bottom, outside the ${width}x$height window"
shot tab-changed

# With 0 minutes the first tick of the lap timer brings "Time's up!", the box without
# an icon.
read -r x y <<<"$(centre 0/txttime)"
xdotool mousemove --window "$window" "$x" "$y" click 1 key ctrl+a type 0
read -r x y <<<"$(centre 0/cmdstart)"
xdotool mousemove --window "$window" "$x" "$y" click 1
poll_until 10 open_box_shown || fail "no \"Time's up!\" within 10 s of Start with 0 minutes"
box=$(message_box)
check_title_bar "$box" "\"Time's up!\"" times-up
close_box_with_return "$box"
echo "PASS"
