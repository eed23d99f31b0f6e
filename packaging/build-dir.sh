# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the packaging checks: takes their one argument, a configured build folder, and
# sets build (its absolute path), source (the tree it was configured from), version (the
# package's) and release.

if [ $# -ne 1 ] || [ ! -f "$1/CMakeCache.txt" ]; then
    echo "usage: $0 BUILD_DIR (a configured build folder)" >&2
    exit 2
fi
build=$(cd "$1" && pwd -P)
source=$(sed -n 's/^billiards_SOURCE_DIR:STATIC=//p' "$build/CMakeCache.txt")
version=$(sed -n 's/^BILLIARDS_VERSION:INTERNAL=//p' "$build/CMakeCache.txt")
# The release it is, or the one a snapshot follows, which the AppStream releases list.
release=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
