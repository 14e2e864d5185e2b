#!/bin/sh
# Installs what the build and the tests need and this machine lacks. Safe to run again:
# it only calls apt-get when a tool is missing.
set -eu
need=""
have() { command -v "$1" >/dev/null 2>&1; }
have cmake || need="$need cmake"
have ninja || need="$need ninja-build"
have g++ || need="$need g++"
have x86_64-w64-mingw32-g++-posix || need="$need g++-mingw-w64-x86-64-posix"
[ -x /usr/lib/wine/wine64 ] || need="$need wine64"
[ -f /usr/include/gtest/gtest.h ] || need="$need libgtest-dev libgmock-dev"
[ -f /usr/include/benchmark/benchmark.h ] || need="$need libbenchmark-dev"
have objdump || need="$need binutils"
[ -f /usr/include/valgrind/callgrind.h ] && have valgrind || need="$need valgrind"
have zip || need="$need zip"
have unzip || need="$need unzip"
have clang-format || need="$need clang-format"
# `install-deps.sh picture`: also a converter and a headless browser, to look at an SVG timeline as a
# PNG (scripts/svg-png.sh; not for the tests).
[ "${1:-}" != picture ] || have rsvg-convert || need="$need librsvg2-bin"
[ "${1:-}" != picture ] || have chromium || need="$need chromium"
if [ -n "$need" ]; then
    echo "installing:$need"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $need >/dev/null
fi
