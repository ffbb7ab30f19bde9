# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# Places in Sumwick's window, in pixels from the top-left corner of its client area,
# as the window lays itself out; screenshot comparisons of them; and the message box
# finder. Source this file after scripts/xvfb.sh and call load_places.

declare -A places

# Reads each control's place from the window_geometry program $1, which prints the
# window's own layout table, keyed "page/name" ("0/lbl4", "tab/1").
load_places()
{
    local key x y width height
    while read -r key x y width height; do
        places[$key]="$x $y $width $height"
    done < <(QT_QPA_PLATFORM=offscreen "$1" 2>/dev/null)
    [ -n "${places[0/lbl4]:-}" ] || fail "$1 printed no places"
}

# Left, top, width and height of the control with that key.
place() { echo "${places[$1]}"; }

# x and y of the control's centre.
centre()
{
    local x y width height
    read -r x y width height <<<"${places[$1]}"
    echo "$((x + width / 2)) $((y + height / 2))"
}

# The region the controls given span together, as a crop geometry WIDTHxHEIGHT+X+Y.
region()
{
    local key x y width height left=100000 top=100000 right=0 bottom=0
    for key in "$@"; do
        read -r x y width height <<<"${places[$key]}"
        left=$((x < left ? x : left))
        top=$((y < top ? y : top))
        right=$((x + width > right ? x + width : right))
        bottom=$((y + height > bottom ? y + height : bottom))
    done
    echo "$((right - left))x$((bottom - top))+$left+$top"
}

# A shot of the window $window, saved as $out/NAME.png.
shot() { import -window "$window" "$out/$1.png"; }
# Pixels that differ between two shots in $out inside a region of the window.
changed() { compare -metric AE -crop "$3" "$out/$1.png" "$out/$2.png" null: 2>&1 || true; }

# The id of a visible message box, titled with the name alone, or nothing.
message_box() { xdotool search --onlyvisible --name '^Sumwick$' 2>/dev/null | head -n 1 || true; }
no_box() { [ -z "$(message_box)" ]; }
