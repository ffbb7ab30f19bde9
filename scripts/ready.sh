# Shared by the helpers that start servers in the background for tests and pictures.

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
