#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT
# Sets up what is missing, builds, and runs every test: the suite in the plain
# build, its test programs again under valgrind, the suite in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, a short libFuzzer run, the plain
# build and its suite on Debian 13, the Windows build under Wine, and the version for
# the browser, the last three in the Debian 13 root. With --linux DIR, only the plain
# build in DIR and its suite.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Each stage reports its wall time, so a slow one shows up in the log.
stage()
{
    local name=$1 start=$SECONDS
    shift
    echo "== $name"
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

# Any report fails the run, leaks included; the build needs these too, as test
# discovery runs the test programs.
sanitized()
{
    ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
        "$@"
}

build()
{
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
}

memcheck()
{
    local program
    for program in build/tests/engine_tests build/tests/laptimer_tests; do
        valgrind -q --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
            "$program" --gtest_brief=1
    done
}

# New inputs go to the build folder; the committed seeds stay as they are.
fuzz_minutes()
{
    local corpus=build-fuzz/corpus/minutes log=build-fuzz/minutes_fuzzer.log
    mkdir -p "$corpus"
    if ! sanitized build-fuzz/fuzz/minutes_fuzzer -max_total_time=20 -max_len=32 \
        -artifact_prefix=build-fuzz/ "$corpus" fuzz/corpus/minutes >"$log" 2>&1; then
        tail -n 60 "$log"
        return 1
    fi
    tail -n 1 "$log"
}

# The program, the Linux suites and the package built in folder $1 and tested there.
linux_suites()
{
    # scripts/run.sh may have set the folder up without the tests.
    stage "plain build" build "$1" -DBUILD_TESTING=ON
    stage "plain tests" ctest --test-dir "$1" --output-on-failure -j"$jobs"
}

# The Debian 13 stage runs this part inside its root.
if [ "${1:-}" = --linux ]; then
    stage setup scripts/setup.sh linux
    linux_suites "$2"
    exit 0
fi

stage setup scripts/setup.sh
linux_suites build
stage valgrind memcheck
stage "sanitizer build" sanitized build build-asan -DSUMWICK_SANITIZE=ON
# The package tests would install and check the sanitizer build; the plain run has them.
stage "sanitizer tests" sanitized ctest --test-dir build-asan --output-on-failure -j"$jobs" \
    -E "^deb_package_"
stage "fuzzer build" build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DSUMWICK_SANITIZE=ON \
    -DSUMWICK_FUZZ=ON -DBUILD_TESTING=OFF
stage "minutes fuzzing" fuzz_minutes
# The root is made once per machine and again when the package lists change.
stage "Debian 13" scripts/debian13.sh scripts/test.sh --linux build-debian13
# Both in the Debian 13 root, with Qt 6.8 built for them once per machine. Sumwick for
# Windows: cross-built and packed, its suites run under Wine, then the installer and
# the zip as a user gets them.
stage windows scripts/windows.sh --test
# The browser build, its suites under Node and the page in headless Chromium against
# the Debian 13 build's window.
stage "web build and tests" scripts/web.sh --test
