#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the source release: packaging/release.sh [--snapshot] [OUTPUT_DIR]
# writes billiards-VERSION.tar.xz, the committed tree of HEAD (git archive) in a folder
# billiards-VERSION/, and billiards-VERSION.tar.xz.sha256 beside it, into OUTPUT_DIR (the
# current folder by default). VERSION is project()'s in the committed CMakeLists.txt.
#
# A release is made only from the commit tagged vVERSION, with nothing left uncommitted, so
# that no two trees go out as one version. --snapshot archives HEAD as it is, tagged or not,
# for a test of the archive, as billiards-VERSION~gitYYYYMMDD.COMMIT while VERSION is not
# released (tagged) yet, or billiards-VERSION+gitYYYYMMDD.COMMIT after its tag; a snapshot is
# never published.
set -eu

snapshot=no
if [ "${1:-}" = --snapshot ]; then
    snapshot=yes
    shift
fi
case $#:${1:-} in
0: | 1:[!-]*) ;;
*)
    echo "usage: $0 [--snapshot] [OUTPUT_DIR]" >&2
    exit 2
    ;;
esac
out=${1:-.}
# Every tool first: one missing is a word before anything is written, not half a release.
for tool in git sed xz sha256sum realpath mktemp; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$0: no release: $tool is not installed" >&2
        exit 1
    fi
done

top=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
head=$(git -C "$top" rev-parse --verify HEAD)
version=$(git -C "$top" show HEAD:CMakeLists.txt |
    sed -n 's/^project(billiards VERSION \([0-9][0-9.]*\)[ )].*/\1/p')
if [ -z "$version" ]; then
    echo "$0: no project(billiards VERSION ...) in the committed CMakeLists.txt" >&2
    exit 1
fi
newest=$(git -C "$top" show HEAD:CHANGELOG.md | sed -n 's/^## \([0-9][0-9.]*\) .*/\1/p' | head -n 1)
if [ "$newest" != "$version" ]; then
    echo "$0: CHANGELOG.md's newest release is ${newest:-none}, the version $version" >&2
    exit 1
fi

tag=v$version
tagged=$(git -C "$top" rev-parse -q --verify "refs/tags/$tag^{commit}" || true)
problem=""
if [ -n "$tagged" ] && [ "$tagged" != "$head" ]; then
    problem="$version was released from $tagged (tag $tag), not from HEAD: raise the version and give it a CHANGELOG.md entry"
elif [ -z "$tagged" ]; then
    problem="HEAD is not tagged $tag"
elif [ -n "$(git -C "$top" status --porcelain --untracked-files=no)" ]; then
    problem="the tree has uncommitted changes"
fi
if [ -n "$problem" ]; then
    if [ "$snapshot" = no ]; then
        echo "$0: no release: $problem" >&2
        exit 1
    fi
    echo "$0: a snapshot, not a release: $problem" >&2
    # Named as Debian names a snapshot: the version, the day (UTC) of its commit and the
    # commit. Before the version's tag it is a step towards that release and sorts before it
    # (~), so that the release upgrades it; past the tag it sorts after the release (+) and
    # before the next. The archive says so inside too, for the build to take as its version.
    after="~"
    [ -n "$tagged" ] && after="+"
    day=$(TZ=UTC git -C "$top" show -s --date=format-local:%Y%m%d --format=%cd "$head")
    version=$version${after}git$day.$(git -C "$top" rev-parse --short=7 "$head")
    # (Before any --prefix, which some versions of git put before its path and some do not.)
    set -- "--add-virtual-file=billiards-$version/packaging/snapshot-version:$version
"
else
    set --
fi

name=billiards-$version
mkdir -p "$out"
# Made in a folder of its own beside where it goes, and moved there only when whole: a failure
# on the way leaves nothing that looks like a release (nor touches an earlier one).
work=$(mktemp -d "$(realpath "$out")/.$name.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 1' HUP INT TERM
# The archive holds the commit's time and nothing of the machine, and single-threaded xz
# compresses it the same everywhere: one commit gives one archive.
git -C "$top" archive --format=tar "$@" --prefix="$name/" -o "$work/$name.tar" "$head"
xz -9 -T1 -f "$work/$name.tar"
(cd "$work" && sha256sum "$name.tar.xz" >"$name.tar.xz.sha256")
mv -f "$work/$name.tar.xz" "$out/$name.tar.xz"
mv -f "$work/$name.tar.xz.sha256" "$out/$name.tar.xz.sha256"
echo "$out/$name.tar.xz: sha256 $(cut -d' ' -f1 "$out/$name.tar.xz.sha256")"
