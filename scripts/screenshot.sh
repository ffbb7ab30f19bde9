#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Makes the pictures of the README from the real program on a virtual X server:
#   scripts/screenshot.sh [program]              docs/screenshot.png, each page in turn
#   scripts/screenshot.sh --language de [program]
#                                                docs/screenshot-de.png, the "Multiply" page
#                                                in English beside the same page in German
#   scripts/screenshot.sh --palettes [program]
#                                                docs/screenshot-palettes.png, the "Multiply"
#                                                page under the light colours beside the same
#                                                page under each palette of scripts/palettes/
#   scripts/screenshot.sh --palette dark [program]
#                                                docs/screenshot-dark.png, each page under the
#                                                colours of scripts/palettes/dark.conf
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
palettes=()
if [ "${1:-}" = --palette ]; then
    palettes=("$2")
    shift 2
elif [ "${1:-}" = --palettes ]; then
    palettes=(dark high-contrast-black high-contrast-white)
    shift
fi
for palette in "${palettes[@]}"; do
    if [ ! -f "scripts/palettes/$palette.conf" ]; then
        echo "screenshot: no palette $palette in scripts/palettes/" >&2
        exit 1
    fi
done
if [ ${#palettes[@]} -gt 0 ] && ! command -v qt6ct >/dev/null; then
    echo "screenshot: the palettes are handed over by qt6ct: apt-get install qt6ct" >&2
    exit 1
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
settings=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$settings"' EXIT
start_xvfb
mkdir -p docs
pages=()

# Hands the program the desktop colours of scripts/palettes/NAME.conf, through qt6ct as
# a desktop's platform theme would; qt6ct reads its settings from XDG_CONFIG_HOME.
use_palette()
{
    mkdir -p "$settings/qt6ct"
    printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=%s\n' \
        "$PWD/scripts/palettes/$1.conf" >"$settings/qt6ct/qt6ct.conf"
    export XDG_CONFIG_HOME=$settings QT_QPA_PLATFORMTHEME=qt6ct
}

# Opens the program in a language and shoots the pages of the tabs given by their
# index, each once it is drawn. A language written right to left reflects the tabs'
# places in the window's width.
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
        case $in in
        ar* | fa* | he*)
            eval "$(xdotool getwindowgeometry --shell "$window")"
            x=$((WIDTH - x))
            ;;
        esac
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
elif [ ${#palettes[@]} -eq 1 ]; then
    use_palette "${palettes[0]}"
    shoot en 0 1 2
    picture=docs/screenshot-${palettes[0]}.png
elif [ ${#palettes[@]} -gt 1 ]; then
    shoot en 2
    for palette in "${palettes[@]}"; do
        use_palette "$palette"
        shoot en 2
    done
    picture=docs/screenshot-palettes.png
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
