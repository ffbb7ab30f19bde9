#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Sumwick for Windows: the installer's size and the installed size, and start-up to
# the first paint under Wine on Xvfb against the floor for a window that shows text,
# one bold Arial label, started alternately in the same run. Each start is timed
# from the spawn to the line the program prints once its first paint is done, so
# Wine's own start-up is in both. Prints rows of the figures table.
# Usage: bench/windows.sh <Windows build folder> <Qt's bin folder for Windows> [runs]
set -euo pipefail
build=$(realpath "$1")
qt_bin=$2
runs=${3:-11}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/xvfb.sh"

source "$here/../tests/windows/wineprefix.sh"
use_prefix "$build/wine-bench"
trap 'end_wine; stop_xvfb' EXIT
# Wine's desktop process takes the X display it first starts on; the server stays up
# between starts, as Windows' own would.
start_xvfb 1024x768x24
mkdir -p "$WINEPREFIX"
"${wine%/*}/wineserver" -p
use_liberation_faces

# Milliseconds from the spawn to the first paint of the program given.
first_paint_ms()
{
    local started=$EPOCHREALTIME line
    while read -r line; do
        if [[ $line == first-paint-ns* ]]; then
            awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
            cat >/dev/null
            return 0
        fi
    done < <("$here/../tests/windows/wine.sh" "$qt_bin" "$WINEPREFIX" "$1" -platform windows 2>/dev/null)
    echo "bench: $1 printed no first paint" >&2
    return 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

first_paint_ms "$build/bench/firstpaint_sumwick.exe" >/dev/null # Wine's own caches
sumwick=()
floor=()
for _ in $(seq "$runs"); do
    sumwick+=("$(first_paint_ms "$build/bench/firstpaint_sumwick.exe")")
    floor+=("$(first_paint_ms "$build/bench/firstpaint_textfloor.exe")")
done
s=$(printf '%s\n' "${sumwick[@]}" | median)
f=$(printf '%s\n' "${floor[@]}" | median)

mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1000000 }'; }
installer=$(stat -c %s "$build"/sumwick-*-setup.exe)
installed=$(du -sb "$build/Sumwick" | cut -f1)
verdict() { awk -v v="$1" -v goal="$2" 'BEGIN { print (v <= goal * 1000000 ? "met" : "MISSED") }'; }
echo "| installer, sumwick-<version>-setup.exe | $(mb "$installer") | - | - | ≤ 10 MB | $(verdict "$installer" 10) |"
echo "| installed size | $(mb "$installed") | - | - | ≤ 25 MB | $(verdict "$installed" 25) |"
echo "| start-up to first paint under Wine, windows platform, median of $runs | $s ms | $f ms | $(awk -v s="$s" -v f="$f" 'BEGIN { printf "%.3f", s / f }') | - | - |"
