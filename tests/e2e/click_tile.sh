#!/usr/bin/env bash
# Drives the real program on a virtual X server with real mouse events: clicks the
# "Add" tiles one by one until the right one, closing each "Wrong!" box with the
# keyboard, and checks on screen that the score and the problem changed.
set -euo pipefail
program=$1
out=${2:-.}
source "$(dirname "$0")/../../scripts/xvfb.sh"
source "$(dirname "$0")/window_places.sh"

trap stop_xvfb EXIT
start_xvfb
launch_sumwick "$program"
sleep 0.5

shot before
wrong=0
right=0
for position in 1 2 3 4 5; do
    read -r left top <<<"${tiles[$((position - 1))]}"
    shot clicked
    xdotool mousemove --window "$window" "$(tile_x "$left")" "$(tile_y "$top")" click 1
    # The click's answer is either the "Wrong!" box or a new problem on screen; a busy
    # machine may take a while to show either.
    box=
    for _ in $(seq 100); do
        box=$(xdotool search --onlyvisible --name '^Sumwick$' 2>/dev/null | head -n 1 || true)
        [ -n "$box" ] && break
        shot now
        [ "$(changed clicked now "$problem_region" | sed 's/[^0-9].*//')" -gt 0 ] && break
        sleep 0.1
    done
    if [ -z "$box" ]; then
        right=$position
        break
    fi
    wrong=$((wrong + 1))
    import -window "$box" "$out/wrong-$position.png"
    xdotool windowfocus --sync "$box" key Return
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^Sumwick$' >/dev/null 2>&1 || break
        sleep 0.1
    done
    if xdotool search --onlyvisible --name '^Sumwick$' >/dev/null 2>&1; then
        echo "FAIL: the Wrong! box did not close on Return" >&2
        exit 1
    fi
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
