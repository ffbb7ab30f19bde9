# Shared by the helpers that start servers in the background for tests and pictures,
# and by the tests that drive programs on them.

# Says why a test failed, and ends it.
fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a command every 0.1 s until it succeeds, for at most the seconds given.
wait_until()
{
    local seconds=$1 _
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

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

# Runs the command after the first three arguments every tenth of a second until it
# succeeds, 10 s at most, while the server with process id $1 runs; otherwise shows
# the server's log $2 and says that $3 is not ready.
await_ready()
{
    local pid=$1 log=$2 what=$3 _
    shift 3
    for _ in $(seq 100); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    cat "$log" >&2
    echo "$what was not ready within 10 s" >&2
    return 1
}
