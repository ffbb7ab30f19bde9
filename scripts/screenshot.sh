#!/usr/bin/env bash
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

# Opens the program in a language and shoots the pages whose tabs are centred at the
# given places on the tab strip (the three tabs share its width: 48, 129 and 210), in
# logical pixels: QT_SCALE_FACTOR scales them with the window.
shoot()
{
    local in=$1 x page scale=${QT_SCALE_FACTOR:-1}
    shift
    LANGUAGE=$in LC_ALL= LC_MESSAGES= launch_sumwick "$program"
    sleep 0.5
    for x in "$@"; do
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
elif [ ${#palettes[@]} -eq 1 ]; then
    use_palette "${palettes[0]}"
    shoot en 48 129 210
    picture=docs/screenshot-${palettes[0]}.png
elif [ ${#palettes[@]} -gt 1 ]; then
    shoot en 210
    for palette in "${palettes[@]}"; do
        use_palette "$palette"
        shoot en 210
    done
    picture=docs/screenshot-palettes.png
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
