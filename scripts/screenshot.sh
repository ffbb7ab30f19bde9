#!/usr/bin/env bash
# Makes docs/screenshot.png: the real program on a virtual X server, each page in turn.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

program=${1:-build/app/sumwick}
trap stop_xvfb EXIT
start_xvfb
launch_sumwick "$program"
sleep 0.5

mkdir -p docs
pages=()
# Tab centres on the tab strip: the three tabs share its width.
for x in 48 129 210; do
    xdotool mousemove --window "$window" "$x" 20 click 1
    sleep 0.3
    page=$(mktemp --suffix=.png)
    import -window "$window" "$page"
    pages+=("$page")
done
convert "${pages[@]}" -bordercolor white -border 8 +append docs/screenshot.png
rm -f "${pages[@]}"
echo "wrote docs/screenshot.png"
