#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine for the game, then plays it or tests it.
#   ./bootstrap.sh play   install what is missing to build and play, build, start the game
#   ./bootstrap.sh test   install what is missing to test as well, build, run every test (also
#                         under ASan+UBSan), check the install and the package and that the
#                         package is reproducible, build and test the source release, and fuzz
#                         for a minute a target
set -eu
cd "$(dirname "$0")"

# What building and playing the game needs.
PLAY_PACKAGES="cmake make g++ qt6-base-dev zlib1g-dev libopenal-dev fonts-liberation2 fonts-comfortaa"
# What the tests need besides: the test libraries, the virtual X server (and xauth, for one
# that refuses) and the headless Wayland compositor with Qt's Wayland plugin, the accessibility
# bus and a window manager, the screen reader with a voice that times what it says, the
# package's checkers, git and xz for the source release, clang for its build and the fuzzers,
# and the cross compilers and qemu for the other architectures.
TEST_PACKAGES="libgtest-dev libbenchmark-dev libx11-dev libxtst-dev xvfb xauth
    weston qt6-wayland at-spi2-core dbus-bin dbus-daemon openbox desktop-file-utils appstream
    dpkg-dev binutils file reuse lintian git xz-utils clang libclang-rt-14-dev orca
    python3-pyatspi espeak-ng g++-i686-linux-gnu g++-aarch64-linux-gnu g++-arm-linux-gnueabihf
    g++-arm-linux-gnueabi g++-mips64el-linux-gnuabi64 g++-mipsel-linux-gnu
    g++-powerpc64le-linux-gnu g++-s390x-linux-gnu qemu-user"
# Debian 12's release architectures but amd64, as their cross compilers' triples: i386, arm64,
# armhf, armel, mips64el, mipsel, ppc64el and s390x.
CROSS_TRIPLES="i686-linux-gnu aarch64-linux-gnu arm-linux-gnueabihf arm-linux-gnueabi
    mips64el-linux-gnuabi64 mipsel-linux-gnu powerpc64le-linux-gnu s390x-linux-gnu"

install_missing() {  # the packages
    missing=""
    for package in "$@"; do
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

# DejaVu, the one family every system has, for the test of the windows in a fallback face.
TEST_PACKAGES="$TEST_PACKAGES fonts-dejavu-core"

jobs=$(nproc 2>/dev/null || echo 2)

niced=""  # a command before a build's, for a build that waits for what the rest leaves
build() {  # build directory, then extra CMake options
    dir=$1
    shift
    $niced cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    $niced cmake --build "$dir" -j "$jobs"
}

case "${1:-}" in
play)
    # shellcheck disable=SC2086 # the lists are split into their words
    install_missing $PLAY_PACKAGES
    build build -DBUILD_TESTING=OFF
    cd build/pictures  # the game reads its pictures from the working directory
    exec ../ui/billiards
    ;;
test)
    # shellcheck disable=SC2086 # the lists are split into their words
    install_missing $PLAY_PACKAGES $TEST_PACKAGES
    # Xvfb and weston are installed above: a test of the real program must run, not skip.
    export BILLIARDS_REQUIRE_DISPLAY_TESTS=1
    build build -DBUILD_TESTING=ON -DBILLIARDS_BENCHMARKS=ON  # benchmarks built, not run
    # Each test cleans up after itself: its temporary files go into a folder that must stay
    # empty.
    rm -rf build/test-tmp
    mkdir build/test-tmp
    TMPDIR=$(pwd)/build/test-tmp ctest --test-dir build --output-on-failure -j "$jobs"
    if [ -n "$(ls -A build/test-tmp)" ]; then
        echo "The tests left in TMPDIR:" >&2
        ls -A build/test-tmp >&2
        exit 1
    fi
    # The part without Qt for every other release architecture, run under qemu, must pass its
    # tests and the golden traces bit for bit, with the pictures painted here: in the
    # background, at the lowest priority, on the time the rest leaves. The soak, most of their
    # tests' time under an emulator, is left to the first build. They are optimised as the
    # package is, without the debugging information that no one reads here (a third of their
    # build's time).
    cross_pids=""
    for triple in $CROSS_TRIPLES; do
        mkdir -p "build-cross-$triple"
        (
            niced="nice -n 19"
            build "build-cross-$triple" -DCMAKE_TOOLCHAIN_FILE=cmake/DebianCross.cmake \
                -DBILLIARDS_CROSS="$triple" -DBILLIARDS_QT=OFF \
                -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
                -DBILLIARDS_PICTURES_FROM="$(pwd)/build/pictures" \
                -DBILLIARDS_GTEST_SOURCE_DIR=/usr/src/googletest &&
                $niced ctest --test-dir "build-cross-$triple" --output-on-failure -j "$jobs" -LE soak
        ) >"build-cross-$triple/check.log" 2>&1 &
        cross_pids="$cross_pids $!"
    done
    packaging/check.sh build
    # The Debian package as it ships: hardened, the launcher in /usr/games, checked by lintian.
    build build-package -DBILLIARDS_PACKAGE=ON -DBUILD_TESTING=OFF
    packaging/check.sh build-package
    # Built again from a copy of the tree elsewhere, the package must be the same bits.
    packaging/reproducible.sh build-package
    # The other builds run every test but the whole game the screen reader hears in real time,
    # which the first build has played.
    build build-sanitize -DBILLIARDS_SANITIZE=ON
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp" \
        ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE real_time_game
    # The whole tree with clang too, without a warning.
    build build-clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_CXX_FLAGS=-Werror
    ctest --test-dir build-clang --output-on-failure -j "$jobs" -LE real_time_game
    build build-fuzz -DBILLIARDS_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=clang++
    # The source release, unpacked where there is no git, built and tested offline, while the
    # fuzzers run (one core at a time), at a lower priority so that they keep their core. An
    # unpacked release has no git to make one.
    release_check=""
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        rm -rf build-release
        packaging/release.sh --snapshot build-release
        nice packaging/check-release.sh build-release/billiards-*.tar.xz >build-release/check.log 2>&1 &
        release_check=$!
    fi
    fuzz_status=0
    fuzz/run.sh 60 build-fuzz || fuzz_status=$?
    if [ -n "$release_check" ]; then
        release_status=0
        wait "$release_check" || release_status=$?
        cat build-release/check.log
        [ "$release_status" -eq 0 ] || exit "$release_status"
    fi
    cross_status=0
    for pid in $cross_pids; do
        wait "$pid" || cross_status=1
    done
    for triple in $CROSS_TRIPLES; do
        echo "== $triple, under qemu"
        grep -E "Test +#.*(GoldenTrace|without_sse2)" "build-cross-$triple/check.log" || true
        grep -E "tests passed" "build-cross-$triple/check.log" || true
    done
    if [ "$cross_status" -ne 0 ]; then
        cat build-cross-*/check.log
        exit 1
    fi
    exit "$fuzz_status"
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
