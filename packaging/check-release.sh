#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a source release as a distribution takes it: packaging/check-release.sh TARBALL
# (billiards-VERSION.tar.xz, made by packaging/release.sh, its .sha256 beside it):
#   - the archive matches its SHA-256 and holds one folder billiards-VERSION/;
#   - unpacked where there is no git, built offline (in a network namespace of its own where
#     the machine allows one) with the folders a Debian build sets, its tests pass (all but the
#     real-time whole game the screen reader hears, which the test command plays on its main
#     build), and packaging/check.sh passes on it (reuse lint, the install, the package).
# Needs what the tests and packaging/check.sh need.
set -eu

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "usage: $0 TARBALL" >&2
    exit 2
fi
tarball=$(realpath "$1")
name=$(basename "$tarball" .tar.xz)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'exit 1' HUP INT TERM

echo "== $name.tar.xz"
(cd "$(dirname "$tarball")" && sha256sum --check --quiet "$name.tar.xz.sha256")
tar -C "$scratch" -xJf "$tarball"
tree=$scratch/$name
if [ "$(ls -A "$scratch")" != "$name" ] || [ ! -f "$tree/CMakeLists.txt" ]; then
    echo "FAIL: $name.tar.xz does not hold one folder $name/: $(ls -A "$scratch")" >&2
    exit 1
fi
if git -C "$tree" rev-parse --git-dir >/dev/null 2>&1; then
    echo "FAIL: $tree lies inside a git checkout" >&2
    exit 1
fi

# Offline: without a network, if the machine lets us have a namespace of our own.
offline=""
if unshare --net true 2>/dev/null; then
    offline="unshare --net"
elif unshare --map-root-user --net true 2>/dev/null; then
    offline="unshare --map-root-user --net"
else
    echo "(no network namespace to be had here: the build runs with the network)"
fi
echo "== build and test $name${offline:+, offline}"
$offline sh -eu -c '
    cmake -S "$1" -B "$1/build" -DBILLIARDS_TESTS=ON \
        -DCMAKE_INSTALL_BINDIR=games -DBILLIARDS_INSTALL_PICTURESDIR=share/games/billiards >/dev/null
    cmake --build "$1/build" -j "$2" >/dev/null
    ctest --test-dir "$1/build" --output-on-failure -j "$2" -LE real_time_game
    "$1/packaging/check.sh" "$1/build"
' sh "$tree" "$jobs"
echo "the source release builds and passes its tests"
