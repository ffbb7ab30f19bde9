#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Builds in Release and measures Sumwick against baselines run alongside it, then prints
# every figure with its baseline, ratio and goal. Takes about six minutes: the lap timer's
# real minute, then resident memory over 100,000 repetitions of each kind of use. With
# --monkey, a million random events through the window follow, about six minutes more.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release -j2

bin=build-release/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rows=$work/rows
log=$work/log
launchers=(--sumwick "$bin/firstpaint_sumwick" --baseline "$bin/firstpaint_baseline"
    --text-floor "$bin/firstpaint_textfloor" --language de)

# Runs one bench: its rows show at once and go into the table; Qt's chatter goes to the
# log, which is shown only when the bench fails.
run() {
    if ! "$@" 2>>"$log" | tee -a "$rows"; then
        cat "$log" >&2
        exit 1
    fi
}

echo "bench: start-up and memory, offscreen"
run env QT_QPA_PLATFORM=offscreen "$bin/bench_startup" --runs 21 "${launchers[@]}"
echo "bench: start-up and memory, xcb under Xvfb"
run xvfb-run -a -s "-screen 0 1280x1024x24" \
    env QT_QPA_PLATFORM=xcb "$bin/bench_startup" --runs 21 "${launchers[@]}"
echo "bench: click latency"
run env QT_QPA_PLATFORM=offscreen "$bin/bench_click" --clicks 2000

# The two lap timers mostly sleep, so they share the minute without disturbing each other;
# each writes rows of its own, so that the table keeps its order.
echo "bench: lap timer, a minute of real time, precise and coarse side by side"
rows=$work/precise run env QT_QPA_PLATFORM=offscreen "$bin/bench_laptimer" --timer precise &
precise=$!
rows=$work/coarse run env QT_QPA_PLATFORM=offscreen "$bin/bench_laptimer" --timer coarse &
coarse=$!
wait "$precise"
wait "$coarse"
cat "$work/precise" "$work/coarse" >>"$rows"

# Each kind of use in a process of its own, two at a time; each writes rows of its own,
# so that the table keeps the order of the kinds.
echo "bench: memory over 100,000 repetitions of each kind of use, two at a time"
kinds=(tiles wrong keys tabs typing startcancel ticks timeouts)
soaks=()
for kind in "${kinds[@]}"; do
    if [ ${#soaks[@]} -ge 2 ]; then
        wait "${soaks[0]}"
        soaks=("${soaks[@]:1}")
    fi
    rows=$work/soak-$kind run env QT_QPA_PLATFORM=offscreen "$bin/bench_soak" --kind "$kind" &
    soaks+=($!)
done
for soak in "${soaks[@]}"; do
    wait "$soak"
done
for kind in "${kinds[@]}"; do
    cat "$work/soak-$kind" >>"$rows"
done

if [ "${1:-}" = --monkey ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j2 --target monkey_tests
    echo "bench: monkey, a million events through the window"
    QT_QPA_PLATFORM=offscreen SUMWICK_MONKEY_EVENTS=1000000 build/tests/monkey/monkey_tests |
        tee "$work/monkey"
    grep '^|' "$work/monkey" >>"$rows"
fi

echo
echo "| figure | Sumwick | baseline | ratio | goal | result |"
echo "|---|---|---|---|---|---|"
cat "$rows"
echo
echo "bench: done in ${SECONDS} s"
