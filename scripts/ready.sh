# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# Shared by the helpers that start servers in the background for tests and pictures,
# and by the test scripts: waiting until something is ready, and failing.

# Says why a test failed and ends it.
fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the command after the first argument every tenth of a second until it
# succeeds, for at most $1 seconds; returns non-zero if it never does.
poll_until()
{
    local seconds=$1 _
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Whether the process with id $1 has ended.
ended() { ! kill -0 "$1" 2>/dev/null; }

# Prints the line a server writes to the fifo $1 once it is ready, its display or
# address, waiting $2 seconds at most; without one, shows the server's log $3 and
# says that $4 did not start.
ready_line()
{
    local fifo=$1 seconds=$2 log=$3 what=$4 line=
    read -r -t "$seconds" line <"$fifo" || true
    if [ -z "$line" ]; then
        cat "$log" >&2
        echo "$what did not start" >&2
        return 1
    fi
    printf '%s\n' "$line"
}

# Runs the command after the first three arguments until it succeeds, 10 s at most,
# while the server with process id $1 runs; otherwise shows the server's log $2 and
# says that $3 is not ready.
await_ready()
{
    local pid=$1 log=$2 what=$3
    shift 3
    poll_until 10 ready_or_ended "$pid" "$@" && "$@" && return 0
    cat "$log" >&2
    echo "$what was not ready within 10 s" >&2
    return 1
}

ready_or_ended()
{
    local pid=$1
    shift
    "$@" || ended "$pid"
}
