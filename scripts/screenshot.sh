#!/usr/bin/env bash
# Makes the pictures of the README from the real program on a virtual X server:
#   scripts/screenshot.sh [program]              docs/screenshot.png, each page in turn
#   scripts/screenshot.sh --language de [program]
#                                                docs/screenshot-de.png, the "Multiply" page
#                                                in English beside the same page in German
#   scripts/screenshot.sh --pages DIR [--language de] [program]
#                                                each page alone, DIR/1.png to DIR/3.png, for
#                                                the web build's test to hold its own against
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
trap stop_xvfb EXIT
start_xvfb
mkdir -p docs
pages=()

# Opens the program in a language and shoots the pages whose tabs are centred at the
# given places on the tab strip (the three tabs share its width: 48, 129 and 210), in
# logical pixels: QT_SCALE_FACTOR scales them with the window. A language written right
# to left reflects them in the window's width of 263.
shoot()
{
    local in=$1 x page scale=${QT_SCALE_FACTOR:-1}
    shift
    LANGUAGE=$in LC_ALL= LC_MESSAGES= launch_sumwick "$program"
    sleep 0.5
    for x in "$@"; do
        case $in in
        ar* | fa* | he*) x=$((263 - x)) ;;
        esac
        xdotool mousemove --window "$window" $((x * scale)) $((20 * scale)) click 1
        sleep 0.3
        page=$(mktemp --suffix=.png)
        import -window "$window" "$page"
        pages+=("$page")
    done
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

if [ -n "$pages_dir" ]; then
    shoot "${language:-en}" 48 129 210
    mkdir -p "$pages_dir"
    for page in 1 2 3; do
        mv "${pages[page - 1]}" "$pages_dir/$page.png"
    done
    exit 0
elif [ -z "$language" ]; then
    shoot en 48 129 210
    picture=docs/screenshot.png
else
    shoot en 210
    shoot "$language" 210
    picture=docs/screenshot-$language.png
fi
convert "${pages[@]}" -bordercolor white -border 8 +append "$picture"
rm -f "${pages[@]}"
echo "wrote $picture"
