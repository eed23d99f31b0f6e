#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packaging scripts where they failed: a blank or a bracket in a build folder's name, a
# missing or failing tool halfway through a release.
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

# A snapshot's archive is named by its version, which the folder in it and its
# packaging/snapshot-version repeat: the commit's, placed by dpkg's order among the releases.
snapshot() {  # what HEAD is, then "OPERATOR VERSION"... that the snapshot's version satisfies
    what=$1
    shift
    rm -rf "$scratch/snapshot"
    /bin/sh "$repo/packaging/release.sh" --snapshot "$scratch/snapshot" >/dev/null 2>"$scratch/err" ||
        { fail "snapshot $what: status $?: $(cat "$scratch/err")"; return; }
    archive=$(cd "$scratch/snapshot" && ls -- *.tar.xz)
    name=${archive%.tar.xz}
    snapshot_version=${name#billiards-}
    case $snapshot_version in
    9.8.7[~+]git[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9].$(git rev-parse --short=7 HEAD)) ;;
    *) fail "snapshot $what: named $archive" ;;
    esac
    inside=$(tar -xOJf "$scratch/snapshot/$archive" "$name/packaging/snapshot-version")
    [ "$inside" = "$snapshot_version" ] || fail "snapshot $what: $archive says it is $inside"
    while [ $# -gt 0 ]; do
        # shellcheck disable=SC2086 # the operator and the version, two words
        dpkg --compare-versions "$snapshot_version" $1 ||
            fail "snapshot $what: $snapshot_version is not $1"
        shift
    done
}

# A release from a tagged commit, into a folder that holds an earlier run's release; before
# the tag, that commit makes a snapshot that the release will upgrade.
repo=$scratch/repo
mkdir -p "$repo/packaging"
cp "$tree/packaging/release.sh" "$repo/packaging/"
printf 'project(billiards VERSION 9.8.7)\n' >"$repo/CMakeLists.txt"
printf '# Changes\n\n## 9.8.7 (2026-01-01)\n\n- A test.\n' >"$repo/CHANGELOG.md"
git() { command git -C "$repo" -c user.name=Test -c user.email=test@example.org "$@"; }
git init -q && git add . && git commit -qm 'Release 9.8.7'
snapshot "before the tag" "gt 9.8.6" "lt 9.8.7"
git tag -a v9.8.7 -m 'Release 9.8.7'
out=$scratch/out
/bin/sh "$repo/packaging/release.sh" "$out" >/dev/null 2>"$scratch/err" ||
    fail "release: status $?: $(cat "$scratch/err")"
mkdir "$scratch/earlier"
cp -p "$out"/* "$scratch/earlier/"
released=$(listing "$out")
[ "$released" = "./billiards-9.8.7.tar.xz ./billiards-9.8.7.tar.xz.sha256 " ] ||
    fail "release: $released"

# Then again without xz, and with an xz that fails: refused, the earlier release untouched and
# nothing beside it.
without=$scratch/without-xz failing=$scratch/failing-xz
mkdir "$without" "$failing"
for tool in /usr/bin/* /bin/*; do
    name=${tool##*/}
    [ "$name" = xz ] || [ -e "$without/$name" ] || ln -s "$tool" "$without/$name"
done
cp -P "$without"/* "$failing/"
printf '#!/bin/sh\nexit 1\n' >"$failing/xz"
chmod +x "$failing/xz"
for tools in "$without" "$failing"; do
    name="release with ${tools##*/}"
    PATH=$tools /bin/sh "$repo/packaging/release.sh" "$out" >/dev/null 2>"$scratch/err" &&
        fail "$name: made a release"
    case $tools in
    "$without") grep -q 'no release: xz is not installed' "$scratch/err" ||
        fail "$name: $(cat "$scratch/err")" ;;
    esac
    left=$(listing "$out")
    [ "$left" = "$released" ] || fail "$name: left $left"
    for file in "$scratch/earlier"/*; do
        cmp -s "$file" "$out/${file##*/}" || fail "$name: ${file##*/} changed"
    done
done

# Past the tag, a snapshot follows the release it is made after, and the next comes after it.
git commit -q --allow-empty -m 'After the release'
snapshot "past the tag" "gt 9.8.7" "lt 9.8.8~git20000101.0000000" "lt 9.8.8" "lt 9.9.0"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "packaging scripts: all checks passed"
