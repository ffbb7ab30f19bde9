#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Sumwick for Windows as a user gets it, under Wine on a virtual X server. The
# installer installs silently into a fresh Wine prefix, with a Start menu entry and
# one line in the list of installed programs, also when run twice; the installed
# program passes the openbox drive of the Linux program, in English and in German;
# at 100, 125, 150 and 200 % display scaling its controls stand where Linux puts them,
# scaled, within 1 px; the boxes read "Wrong!" and "Time's up!" whole off the screen;
# in dark mode and in a high-contrast scheme every text of every page stands out from
# what lies behind it on the screen; the uninstaller takes every file and registry
# entry away; and the portable zip's program opens its window from the unpacked folder.
# Usage: e2e.sh <Windows build folder> <Qt's bin folder for Windows>
#               <Linux window_geometry program> <Linux screen_contrast program>
#               <output folder>
set -euo pipefail
build=$(realpath "$1")
qt_bin=$2
linux_geometry=$3
screen_contrast=$4
out=$(realpath -m "$5")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xvfb.sh"
source "$here/../e2e/window_places.sh"

source "$here/wineprefix.sh"
source "$here/../../scripts/steps.sh"

setup=$(echo "$build"/sumwick-*-setup.exe)
zip=$(echo "$build"/sumwick-*-windows-x64.zip)
[ -f "$setup" ] && [ -f "$zip" ] || fail "no installer or zip in $build: run scripts/windows.sh"
version=${setup##*/sumwick-}
version=${version%-setup.exe}

rm -rf "$out"
mkdir -p "$out"
use_prefix "$out/prefix"
# Wine's desktop process keeps the X display it started on for as long as the prefix's
# server runs: the server ends before each new X server.
trap 'end_wine; stop_xvfb' EXIT

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Sumwick'
registered() { "$wine" reg query "$key" 2>/dev/null | tr -d '\r'; }
use_liberation_faces

# Installed twice, as an upgrade in place is.
"$wine" "$setup" /S
"$wine" "$setup" /S
location=$(registered | sed -n 's/^ *InstallLocation *REG_SZ *//p')
[ -n "$location" ] || fail "the installer registered no uninstaller under $key"
installed=$("$wine" winepath -u "$location" 2>/dev/null)
entries=$("$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null |
    tr -d '\r' | grep -ci 'sumwick' || true)
[ "$entries" -eq 1 ] || fail "$entries entries of Sumwick in the list of installed programs after two installs"
for value in "DisplayName *REG_SZ *Sumwick$" "DisplayVersion *REG_SZ *$version$" \
    "Publisher *REG_SZ *Sumwick developers" "DisplayIcon *REG_SZ .*sumwick.exe,0" "EstimatedSize *REG_DWORD"; do
    registered | grep -q "$value" || fail "the uninstaller's entry lacks $value"
done
stage_files=$(cd "$build/Sumwick" && find . -type f | sort)
for file in $stage_files; do
    [ -f "$installed/$file" ] || fail "the installer did not install $file"
done
start_menu=$(find "$WINEPREFIX/drive_c/users" -path '*Start Menu/Programs/Sumwick.lnk' | head -n 1)
[ -n "$start_menu" ] || fail "no Sumwick in the Start menu"
echo "installed twice into $location: $(echo "$stage_files" | wc -l) files, one entry, a Start menu shortcut"
lap "installs"

windows_path() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
launcher="$out/sumwick.sh"
printf '#!/bin/sh\nexec %s %q "$@"\n' "$wine" "$(windows_path "$installed/sumwick.exe")" >"$launcher"
chmod +x "$launcher"

# The openbox drive of the Linux program, on the installed one. Qt sizes the window
# for the frame that Windows 10 shows, where openbox draws its own: at 96 dpi under
# Wine 10 a 30 px title bar (Wine's caption is 25 px high; under Wine 8 the title
# bar was 23 px), the borders being invisible.
windows_frame="0 30"
end_wine
SUMWICK_FRAME_SIZE=$windows_frame "$here/../e2e/openbox.sh" "$launcher" "$linux_geometry" "$out/openbox-en"
end_wine
lap "keys and boxes in English"
SUMWICK_FRAME_SIZE=$windows_frame LANG=de_DE.UTF-8 "$here/../e2e/openbox.sh" "$launcher" "$linux_geometry" \
    "$out/openbox-de"
end_wine
lap "keys and boxes in German"

# The boxes' texts as a reader sees them, "!" and all: Qt 6.4's GDI font engine under
# Wine 8 drew them without it. Read at four times the size, where the reader is sure
# of a "!", as scattered text, which keeps the box's icon from taking the text's line;
# a line may begin with what the reader makes of the icon.
read_text() { convert "$1" -colorspace Gray -resize 400% png:- | tesseract - - --psm 11 2>/dev/null; }
has_line_ending()
{
    local line
    while read -r line; do
        [[ $line == "$1" || $line == *" $1" ]] && return 0
    done
    return 1
}
for box in "wrong:Wrong!" "times-up:Time's up!"; do
    text=$(read_text "$out/openbox-en/box-${box%%:*}.png" | sed "s/[‘’]/'/g; s/ *$//")
    has_line_ending "${box#*:}" <<<"$text" ||
        fail "the box meant to say \"${box#*:}\" reads: $(echo "$text" | tr '\n' ' ')"
done
echo "the boxes read \"Wrong!\" and \"Time's up!\" whole"
lap "the boxes read"

start_xvfb 1024x768x24
start_openbox

# The German window from a German Windows: its caption and its first "Wrong!".
LANG=de_DE.UTF-8 launch_sumwick "$launcher"
name=$(xdotool getwindowname "$window")
[ "$name" = "Übe mit Sumwick" ] || fail "under a German locale the window is captioned \"$name\""
await_drawn || fail "the German window was not drawn"
cp "$xvfb_dir/drawn.png" "$out/window-de.png"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
echo "under a German locale the window is captioned \"$name\""
lap "German caption"

# Display scaling: the controls where Linux puts them, scaled, within 1 px. Wine
# takes the scale from LogPixels, Wine 10 when its server starts.
"$linux_geometry" >"$out/places-linux.txt"
for scale in 100 125 150 200; do
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
        /d $((96 * scale / 100)) /f >/dev/null 2>&1
    end_wine
    "$here/wine.sh" "$qt_bin" "$WINEPREFIX" "$build/tests/window_geometry.exe" -platform windows |
        tr -d '\r' >"$out/places-$scale.txt"
    misplaced=$(awk -v scale="$scale" '
        NR == FNR { linux[$1] = $2 " " $3 " " $4 " " $5; next }
        {
            split(linux[$1], l, " ")
            for (i = 1; i <= 4; i++) {
                d = $(i + 1) - l[i] * scale / 100
                if (d > 1 || d < -1) { print $0 " against " linux[$1]; break }
            }
            seen[$1] = 1
        }
        END { for (name in linux) if (!(name in seen)) print name " missing" }' \
        "$out/places-linux.txt" "$out/places-$scale.txt")
    [ -z "$misplaced" ] || fail "at $scale % these controls stand elsewhere than on Linux:
$misplaced"
    for language in en de; do
        LANG=$([ $language = de ] && echo de_DE.UTF-8 || echo en_US.UTF-8) launch_sumwick "$launcher"
        await_drawn || fail "the window was not drawn at $scale % in $language"
        cp "$xvfb_dir/drawn.png" "$out/window-$scale-$language.png"
        kill "$app_pid"
        wait "$app_pid" 2>/dev/null || true
        app_pid=
    done
    echo "at $scale % every control stands where Linux puts it, within 1 px"
    lap "scale $scale %"
done
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
end_wine

# Dark mode, which Qt follows by default, and Windows' "High Contrast Black" colours:
# every text of each page against what lies behind it on the screen, by WCAG's contrast
# (screen_contrast). The high-contrast scheme is given as Windows hands it to Qt, in
# the system colours. Either way the window must have turned dark, mostly.
load_places "$linux_geometry"
personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
high_contrast_black=(Window "0 0 0" WindowText "255 255 255" ButtonFace "0 0 0"
    ButtonText "255 255 255" ButtonHilight "255 255 255" ButtonLight "255 255 255"
    ButtonShadow "128 128 128" ButtonDkShadow "255 255 255" Hilight "26 235 255"
    HilightText "0 0 0" GrayText "63 242 63")
set_colours()
{
    while [ $# -gt 0 ]; do
        "$wine" reg add 'HKCU\Control Panel\Colors' /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1
        shift 2
    done
}
for theme in dark high-contrast; do
    end_wine
    if [ $theme = dark ]; then
        "$wine" reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 0 /f >/dev/null 2>&1
    else
        "$wine" reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 1 /f >/dev/null 2>&1
        set_colours "${high_contrast_black[@]}"
    fi
    LANG=en_US.UTF-8 launch_sumwick "$launcher"
    await_drawn || fail "the window was not drawn in $theme"
    brightness=$(convert "$xvfb_dir/drawn.png" -colorspace Gray -format '%[fx:int(100 * mean)]' info:)
    [ "$brightness" -lt 50 ] || fail "in $theme the window stays light: $brightness % bright on average"
    for page in 0 1 2; do
        if [ $page -gt 0 ]; then
            read -r x y <<<"$(centre "tab/$page")"
            xdotool mousemove --window "$window" "$x" "$y" click 1
            await_drawn "$out/window-$theme-$((page - 1)).png" ||
                fail "tab $page did not come up in $theme"
        fi
        cp "$xvfb_dir/drawn.png" "$out/window-$theme-$page.png"
        "$screen_contrast" "$out/window-$theme-$page.png" $page >"$out/contrast-$theme-$page.txt" ||
            fail "in $theme, page $page, texts stand out too little:
$(grep 'less than' "$out/contrast-$theme-$page.txt")"
    done
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    least=$(sort -n "$out"/contrast-$theme-*.txt | head -n 1)
    echo "in $theme ($brightness % bright) every text of the three pages stands out enough, the least by $least"
    lap "$theme"
done
# The high-contrast colours stay: what follows looks at no colour.
end_wine

# The portable zip, unpacked anywhere, a USB stick say.
mkdir -p "$out/stick"
unzip -q "$zip" -d "$out/stick"
launch_sumwick "$wine" "$(windows_path "$out/stick/Sumwick/sumwick.exe")"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
echo "the zip's program opens its window from the unpacked folder"
lap "zip"

# Uninstalling takes it all away; the uninstaller runs on from a copy of itself.
"$wine" "$installed/uninstall.exe" /S
gone() { [ ! -e "$installed" ] && ! "$wine" reg query "$key" >/dev/null 2>&1 && [ ! -e "$start_menu" ]; }
poll_until 30 gone || fail "after uninstalling, left: $(find "$installed" 2>/dev/null | head -n 5) $(registered | head -n 1)"
echo "the uninstaller took every file, the shortcut and the registry entry away"
lap "uninstall"
echo "PASS"
