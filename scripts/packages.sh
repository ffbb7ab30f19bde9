# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# The Debian packages Sumwick needs, one list for each purpose, on Debian 12 and 13.
# An entry "a|b" is the first of the names that the release has. Source this file;
# scripts/setup.sh installs the lists it is asked for.

# Building the program and opening its window.
build_packages=(g++ make cmake pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n)
# The window's faces, Noto CJK for Chinese, Japanese and Korean, and DejaVu Sans for
# Arabic, Persian and Hebrew. Debian 13 ships Liberation Sans Narrow apart from the
# other Liberation faces.
font_packages=(fonts-liberation "fonts-liberation-sans-narrow|fonts-liberation" fonts-noto-cjk
    fonts-dejavu-core)
# The Linux suites: the real program on X, under openbox and Wayland, heard by Orca;
# qt6ct hands the screenshots a desktop's palette.
suite_packages=(googletest libgtest-dev libbenchmark-dev
    xvfb xauth xdotool imagemagick x11-utils openbox weston qt6-wayland procps time qt6ct
    at-spi2-core python3-pyatspi dbus orca speech-dispatcher speech-dispatcher-espeak-ng
    desktop-file-utils appstream)
# The Debian package's tests; git gives the package its time stamp.
package_test_packages=(dpkg-dev file git lintian diffoscope-minimal)
# Memcheck, the sanitizers and the fuzzer, with the release's own clang.
checker_packages=(valgrind clang libclang-rt-dev)
# The Debian 13 root of the test command, which builds Qt 6.8 for Windows and the
# browser and runs those builds' tests.
root_packages=(mmdebstrap)
windows_packages=(g++-mingw-w64-x86-64-posix ninja-build wine64 nsis zip unzip locales)
web_packages=(emscripten ninja-build brotli nodejs chromium tesseract-ocr)
