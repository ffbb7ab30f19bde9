#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Runs the browser tests on the web build in build-web/site, against the desktop build
# given (build/ by default), whose pages are shot under Xvfb to compare with, and the
# screen reader's, in the accessibility tree and by ear with Orca:
#   web/tests/run.sh [desktop build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
desktop=$(realpath "${1:-build}")
source scripts/steps.sh

for tool in chromium:chromium tesseract:tesseract-ocr convert:imagemagick node:nodejs npm:npm; do
    command -v "${tool%%:*}" >/dev/null || {
        echo "web tests: ${tool%%:*} is missing: apt-get install ${tool#*:} (or scripts/setup.sh)" >&2
        exit 1
    }
done
for file in build-web/site/sumwick.wasm "$desktop/app/sumwick" "$desktop/tests/window_geometry"; do
    [ -e "$file" ] || {
        echo "web tests: $file is missing: build it first (scripts/web.sh, scripts/test.sh)" >&2
        exit 1
    }
done

# puppeteer-core as the lock file pins it; it drives Debian's Chromium, never a download.
(cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --silent)
lap "npm ci"

out=build-web/tests
rm -rf "$out"
scripts/screenshot.sh --pages "$out/desktop/en" "$desktop/app/sumwick" >/dev/null
scripts/screenshot.sh --pages "$out/desktop/de" --language de "$desktop/app/sumwick" >/dev/null
QT_SCALE_FACTOR=2 scripts/screenshot.sh --pages "$out/desktop/en@2" "$desktop/app/sumwick" >/dev/null
QT_SCALE_FACTOR=2 scripts/screenshot.sh --pages "$out/desktop/de@2" --language de "$desktop/app/sumwick" \
    >/dev/null
lap "desktop pages"
# scripts/web.sh may still be compressing the site, holding a lock on its folder.
flock -s build-web/site true
lap "the site compressed"

SUMWICK_WEB_SITE="$PWD/build-web/site" \
    SUMWICK_DESKTOP_PAGES="$PWD/$out/desktop" \
    SUMWICK_GEOMETRY="$desktop/tests/window_geometry" \
    SUMWICK_SHOTS="$PWD/$out/shots" \
    step "browser tests" node --test --test-concurrency=1 web/tests/sumwick.test.mjs web/tests/screenreader.test.mjs

# The page played by ear with the real Orca reading Chromium; what Orca said stays in its log.
step Orca tests/e2e/orca.sh web/tests/hear_page_with_orca.py "$PWD/build-web/site" "$out/orca-debug.log"
