#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Builds Sumwick for the browser into build-web/site/, a folder of static files any web
# server can host, with gzip and brotli copies beside the big ones:
#   scripts/web.sh            builds (the first time, Qt for WebAssembly too)
#   scripts/web.sh --serve    builds, then serves the folder on http://127.0.0.1:8080/
#   scripts/web.sh --bench    builds, then prints the web rows of the bench table
#   scripts/web.sh --test     builds, then runs the engine and lap timer suites under Node
#                             and the browser tests against the desktop build of the
#                             Debian 13 root, build-debian13/
# It all runs in the Debian 13 root.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/qt-build.sh
source scripts/steps.sh
in_debian13 scripts/web.sh "$@"

action=
case "${1:-}" in
--serve | --bench | --test) action=$1 ;;
"") ;;
*)
    echo "usage: scripts/web.sh [--serve | --bench | --test]" >&2
    exit 2
    ;;
esac

# Debian's emscripten runs its tools with the first python3 on the PATH; Debian's own is
# the one it is packaged for.
export PATH=/usr/bin:$PATH
qt=$(scripts/qt-wasm.sh)
forget_other_qt build-web "$qt"
# Qt's CMake files look for emscripten where the Qt build found it.
export EMSDK=$(dirname "$qt")/emsdk EMSCRIPTEN=/usr/share/emscripten NODE_PATH=/usr/share/nodejs

# Node 18 and later would fetch the test programs' wasm as a URL, which a path is not.
# A unity build, as for Windows: the compiler reads Qt's headers once for several files.
step configure "$qt/bin/qt-cmake" -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_UNITY_BUILD=ON \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" >/dev/null
targets=(site)
case "$action" in
--bench) targets+=(textfloor) ;;
--test) targets+=(engine_tests laptimer_tests) ;;
esac
step build nice -n 10 cmake --build build-web --parallel 2 --target "${targets[@]}"

compress()
{
    local file
    for file in "$1"/*.{html,js,wasm}; do
        gzip -9 -n -k -f "$file"
        brotli -q 11 -k -f "$file"
    done
}

site=build-web/site
compress_site()
{
    step compress compress "$site"
    echo "web: $site is ready ($(du -ch "$site"/*.br | tail -n 1 | cut -f 1) with brotli)"
}

case "$action" in
--serve)
    compress_site
    exec node web/serve.mjs "$site" 8080
    ;;
--bench)
    compress_site
    compress build-web/bench-site
    (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --silent)
    node web/bench.mjs "$site" build-web/bench-site
    ;;
--test)
    # Brotli at its best takes most of a minute on one core for the program, which
    # the Node suites and the browser tests' set-up need little of: the site is
    # compressed meanwhile, under a lock on its folder that the browser tests wait for.
    exec {lock}<"$site"
    flock "$lock"
    compress_site &
    compressing=$!
    exec {lock}<&-
    step "Node suites" ctest --test-dir build-web/web --output-on-failure --no-tests=error
    step "web/tests/run.sh" web/tests/run.sh build-debian13
    wait "$compressing"
    ;;
*) compress_site ;;
esac
