#!/usr/bin/env bash
# Makes the pictures of the README from the real program on a virtual X server:
#   scripts/screenshot.sh [program]              docs/screenshot.png, each page in turn
#   scripts/screenshot.sh --language de [program]
#                                                docs/screenshot-de.png, the "Multiply" page
#                                                in English beside the same page in German
#   scripts/screenshot.sh --pages DIR [--language de] [program]
#                                                each page alone, DIR/1.png to DIR/3.png, for
#                                                the web build's test to hold its own against
# The program is a build's app/sumwick; that build's tests/window_geometry tells where
# its tabs are.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

pages_dir=
if [ "${1:-}" = --pages ]; then
    pages_dir=$2
    shift 2
fi
language=
if [ "${1:-}" = --language ]; then
    language=$2
    shift 2
fi
program=${1:-build/app/sumwick}
source tests/e2e/window_places.sh
# The tabs' places come from the window's own table, from the same build's tests.
load_places "$(dirname "$program")/../tests/window_geometry"
trap stop_xvfb EXIT
start_xvfb
mkdir -p docs
pages=()

# Opens the program in a language and shoots the pages of the tabs given by their
# index, each once it is drawn.
shoot()
{
    local in=$1 tab shown=0 unlike x y
    shift
    LANGUAGE=$in LC_ALL= LC_MESSAGES= launch_sumwick "$program"
    await_drawn || fail "the window was not drawn"
    for tab in "$@"; do
        # Another page is drawn once the window no longer shows the one before.
        unlike=
        if [ "$tab" != "$shown" ]; then
            unlike=$xvfb_dir/shown.png
            cp "$xvfb_dir/drawn.png" "$unlike"
        fi
        read -r x y <<<"$(centre "tab/$tab")"
        xdotool mousemove --window "$window" "$x" "$y" click 1
        await_drawn "$unlike" || fail "page $((tab + 1)) was not drawn"
        pages+=("$(mktemp --suffix=.png)")
        cp "$xvfb_dir/drawn.png" "${pages[-1]}"
        shown=$tab
    done
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

if [ -n "$pages_dir" ]; then
    shoot "${language:-en}" 0 1 2
    mkdir -p "$pages_dir"
    for page in 1 2 3; do
        mv "${pages[page - 1]}" "$pages_dir/$page.png"
    done
    exit 0
elif [ -z "$language" ]; then
    shoot en 0 1 2
    picture=docs/screenshot.png
else
    shoot en 2
    shoot "$language" 2
    picture=docs/screenshot-$language.png
fi
convert "${pages[@]}" -bordercolor white -border 8 +append "$picture"
rm -f "${pages[@]}"
echo "wrote $picture"
