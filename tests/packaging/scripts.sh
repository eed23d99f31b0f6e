#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packaging scripts where they failed: a blank or a bracket in a build folder's name.
#   scripts.sh SOURCE_DIR
set -u
tree=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL $*" >&2
    failures=$((failures + 1))
}
listing() { (cd "$1" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' '); }

# The copy that the second package build starts from leaves out the git folder and every
# build folder, by its name as it stands.
src=$scratch/tree
mkdir -p "$src/.git" "$src/build pkg" "$src/build[1]" "$src/build1" "$src/game" "$scratch/copy"
touch "$src/.git/HEAD" "$src/build pkg/CMakeCache.txt" "$src/build[1]/CMakeCache.txt" \
    "$src/build1/kept" "$src/game/kept" "$src/CMakeLists.txt"
. "$tree/packaging/copy-tree.sh"
copy_tree "$src" "$scratch/copy" 2>"$scratch/err" || fail "copy: status $?: $(cat "$scratch/err")"
copied=$(listing "$scratch/copy")
[ "$copied" = "./CMakeLists.txt ./build1 ./build1/kept ./game ./game/kept " ] ||
    fail "copy: $copied"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "packaging scripts: all checks passed"
