#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Regenerates the committed icon PNGs and the Windows icon. The 32 px one comes from
# the hand-pixelled XPM, so it keeps its 16-colour palette; the larger ones are
# rendered from the SVG so they stay sharp. Only needed after editing a source: the
# build uses the PNGs and the icon.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick (imagemagick).
set -euo pipefail
cd "$(dirname "$0")"

for tool in rsvg-convert convert identify; do
    if ! command -v "$tool" >/dev/null; then
        echo "render: $tool is missing (apt-get install librsvg2-bin imagemagick)" >&2
        exit 1
    fi
done

# Without -strip ImageMagick stamps dates into the PNG and every run makes a diff.
# A 4-bit palette cannot hold more than 16 colours; forcing colour type 3 instead
# would drop the transparency chunk.
convert sumwick-32.xpm -strip -define png:bit-depth=4 PNG8:sumwick-32.png

colours=$(identify -format '%k' sumwick-32.png)
if [ "$colours" -gt 16 ]; then
    echo "render: sumwick-32.png has $colours colours, more than 16" >&2
    exit 1
fi

for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" sumwick.svg --output "sumwick-$size.png"
done

identify -format '%f: %wx%h, %k colours\n' sumwick-*.png

# The Windows program's icon, for the Start menu, Explorer and the title bar: the
# hand-pixelled 32 px image stays as it is, the others come from the renderings.
convert sumwick-256.png sumwick-48.png sumwick-32.png \
    \( sumwick-32.png -resize 16x16 \) -strip sumwick.ico
identify -format '%f: %wx%h\n' sumwick.ico
