# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# Source this file. step NAME COMMAND [ARG...] runs the command and reports its wall
# and processor time, so that a slow step of a long stage shows up in the log; on a
# shared machine the processor time says what the step costs, the wall time also what
# the neighbours cost. Processes the command leaves running, a Wine server say, count
# for whoever ends them.
step()
{
    local TIMEFORMAT="-- $1: %1R s, processor %1U+%1S s"
    shift
    time "$@"
}

# lap NAME reports the wall and processor time since the previous lap (or since this
# file was sourced) of a script that runs its steps inline: the processor time of the
# children it waited for, and its own.
lap_processor()
{
    local stat fields
    stat=$(</proc/"$lap_pid"/stat)
    read -ra fields <<<"${stat##*) }"
    echo $((fields[11] + fields[12] + fields[13] + fields[14]))
}
lap_pid=$BASHPID
lap_ticks=$(getconf CLK_TCK)
lap_wall=$EPOCHREALTIME
lap_cpu=$(lap_processor)
lap()
{
    local wall=$EPOCHREALTIME cpu
    cpu=$(lap_processor)
    # EPOCHREALTIME has six decimals, after the locale's decimal point.
    awk -v name="$1" -v wall=$((${wall//[.,]/} - ${lap_wall//[.,]/})) -v cpu=$((cpu - lap_cpu)) \
        -v ticks="$lap_ticks" 'BEGIN { printf "-- %s: %.1f s, processor %.1f s\n", name, wall / 1e6, cpu / ticks }'
    lap_wall=$wall
    lap_cpu=$cpu
}
