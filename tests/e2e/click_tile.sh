#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Drives the real program on a virtual X server with real mouse events: clicks the
# "Add" tiles one by one until the right one, closing each "Wrong!" box with the
# keyboard, and checks on screen that the score and the problem changed.
#   click_tile.sh PROGRAM WINDOW_GEOMETRY_PROGRAM [OUT]
set -euo pipefail
program=$1
out=${3:-.}
source "$(dirname "$0")/../../scripts/xvfb.sh"
source "$(dirname "$0")/window_places.sh"

load_places "$2"
score_region=$(region 0/lbl9)
problem_region=$(region 0/lbl1 0/lbl3 0/fraansw)

trap stop_xvfb EXIT
start_xvfb
launch_sumwick "$program"
# The "before" picture must show the window's first problem and score, not a blank.
await_drawn || fail "the window was not drawn"

# The click's answer is either the "Wrong!" box or a new problem on screen.
answered()
{
    box=$(message_box)
    [ -n "$box" ] && return 0
    shot now
    [ "$(changed clicked now "$problem_region" | sed 's/[^0-9].*//')" -gt 0 ]
}

shot before
wrong=0
right=0
for position in 1 2 3 4 5; do
    # Drawn again where the box stood, so that the picture shows the problem.
    await_drawn || fail "the window was not drawn again after the box"
    shot clicked
    read -r x y <<<"$(centre "0/lbl$((position + 3))")"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    # A busy machine may take a while to show either.
    box=
    poll_until 10 answered || true
    if [ -z "$box" ]; then
        right=$position
        break
    fi
    wrong=$((wrong + 1))
    import -window "$box" "$out/wrong-$position.png"
    xdotool windowfocus --sync "$box" key Return
    poll_until 5 no_box || fail "the Wrong! box did not close on Return"
done
shot after

status=0
if [ "$right" -eq 0 ]; then
    echo "FAIL: none of the five tiles was taken as right" >&2
    status=1
fi
score_change=$(changed before after "$score_region")
problem_change=$(changed before after "$problem_region")
echo "clicked $((wrong + 1)) tiles: $wrong wrong, right one at position $right;" \
    "pixels changed: score $score_change, problem $problem_change"
[ "${score_change%%[^0-9]*}" -gt 0 ] || { echo "FAIL: the score did not change on screen" >&2; status=1; }
[ "${problem_change%%[^0-9]*}" -gt 0 ] || { echo "FAIL: no new problem on screen" >&2; status=1; }
exit $status
