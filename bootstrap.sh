#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine for the game, then plays it or tests it.
#   ./bootstrap.sh play   install what is missing, build, start the game
#   ./bootstrap.sh test   install what is missing, build, run every test (also under ASan+UBSan),
#                         check the install and the package, and fuzz for a minute a target
set -eu
cd "$(dirname "$0")"

PACKAGES="cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev
    libx11-dev libxtst-dev xvfb fonts-liberation2 fonts-comfortaa
    desktop-file-utils appstream dpkg-dev clang libclang-rt-14-dev"

install_missing() {
    missing=""
    for package in $PACKAGES; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $package"
        fi
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
}

jobs=$(nproc 2>/dev/null || echo 2)

build() {  # build directory, then extra CMake options
    dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

case "${1:-}" in
play)
    install_missing
    build build -DBILLIARDS_TESTS=OFF
    cd build/pictures  # the game reads its pictures from the working directory
    exec ../ui/billiards
    ;;
test)
    install_missing
    build build -DBILLIARDS_TESTS=ON -DBILLIARDS_BENCHMARKS=ON  # benchmarks built, not run
    ctest --test-dir build --output-on-failure -j "$jobs"
    packaging/check.sh build
    build build-sanitize -DBILLIARDS_SANITIZE=ON
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp" \
        ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
    build build-fuzz -DBILLIARDS_FUZZ=ON -DBILLIARDS_TESTS=OFF -DCMAKE_CXX_COMPILER=clang++
    fuzz/run.sh 60 build-fuzz
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
