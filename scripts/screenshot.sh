#!/usr/bin/env bash
# Makes the pictures of the README from the real program on a virtual X server:
#   scripts/screenshot.sh [program]              docs/screenshot.png, each page in turn
#   scripts/screenshot.sh --language de [program]
#                                                docs/screenshot-de.png, the "Multiply" page
#                                                in English beside the same page in German
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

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
# given places on the tab strip (the three tabs share its width: 48, 129 and 210).
shoot()
{
    local in=$1 x page
    shift
    LANGUAGE=$in LC_ALL= LC_MESSAGES= launch_sumwick "$program"
    sleep 0.5
    for x in "$@"; do
        xdotool mousemove --window "$window" "$x" 20 click 1
        sleep 0.3
        page=$(mktemp --suffix=.png)
        import -window "$window" "$page"
        pages+=("$page")
    done
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

if [ -z "$language" ]; then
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
