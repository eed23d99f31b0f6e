#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the Debian packages are reproducible: packaging/reproducible.sh BUILD_DIR
# makes the packages of BUILD_DIR (a built folder anywhere), then builds them a second time
# from a copy of the tree at another path, in a build folder neither inside the copy nor beside
# it, with the same options, under umask 002 and another time zone and locale, and compares
# the .deb and the .ddeb byte for byte. Both builds go without SOURCE_DATE_EPOCH, so the
# release's date must stand in for it; then both are packed again with a SOURCE_DATE_EPOCH
# years ahead, and compared again.
# Also checks that every folder in the packages is 0755 and every file 0644 or, for a
# program, 0755.
set -eu

. "$(dirname "$0")/build-dir.sh"
. "$(dirname "$0")/copy-tree.sh"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
trap 'exit 1' HUP INT TERM
unset SOURCE_DATE_EPOCH

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

echo "== the packages of $build"
cmake --build "$build" -j "$jobs" >/dev/null
(cd "$build" && cpack -B "$scratch/first" >/dev/null)

# The first build's own choices (every option, BUILD_TESTING among them, and the build type,
# compiler, flags and install folders), as an initial cache; what CMake works out for itself it
# works out again.
options=$scratch/options.cmake
sed -n -E \
    -e 's/^([A-Za-z_][A-Za-z0-9_]*):BOOL=(.*)$/set(\1 [==[\2]==] CACHE BOOL "")/p' \
    -e 's/^((BILLIARDS_|CMAKE_INSTALL_)[A-Z_]*|CMAKE_BUILD_TYPE|CMAKE_CXX_COMPILER|CMAKE_(CXX|EXE_LINKER)_FLAGS[A-Z_]*):(STRING|PATH|FILEPATH)=(.*)$/set(\1 [==[\5]==] CACHE \4 "")/p' \
    "$build/CMakeCache.txt" >"$options"
# The options of a configured build, one a line.
bool_options() {  # build folder
    grep ':BOOL=' "$1/CMakeCache.txt" | LC_ALL=C sort
}

# Another path, of another length and depth, with a blank in it.
copy="$scratch/elsewhere/a second place/billiards-copy"
mkdir -p "$copy"
copy_tree "$source" "$copy"
# Where the first build lies to its tree does not matter: the second lies elsewhere.
second="$scratch/builds of the copy/build"

# Another time zone (14 hours ahead of UTC, no time zone data needed) and locale.
case "$(locale 2>/dev/null | sed -n 's/^LC_CTYPE="*\([^"]*\)"*$/\1/p')" in
C.UTF-8 | C.utf8) other_locale=POSIX ;;
*) other_locale=C.UTF-8 ;;
esac
echo "== the same packages from $copy, under umask 002, TZ=XST-14 and LC_ALL=$other_locale"
(
    umask 002
    export TZ=XST-14 LC_ALL=$other_locale
    cmake -C "$options" -S "$copy" -B "$second" >/dev/null
    # The same options, or the second build is another build (one with the tests, say).
    bool_options "$build" >"$scratch/first.options"
    bool_options "$second" >"$scratch/second.options"
    if ! cmp -s "$scratch/first.options" "$scratch/second.options"; then
        echo "FAIL: the second build's options differ from the first's:" >&2
        diff "$scratch/first.options" "$scratch/second.options" >&2 || true
        exit 1
    fi
    cmake --build "$second" -j "$jobs" >/dev/null
    cd "$second" && cpack -B "$scratch/second" >/dev/null
)

# Every folder 0755, every file 0644 but the programs 0755, in the files and in the control
# archive.
check_modes() {  # package
    for part in --fsys-tarfile --ctrl-tarfile; do
        dpkg-deb "$part" "$1" | tar -tvf - | awk -v package="$(basename "$1")" '
            $1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x|lrwxrwxrwx)$/ {
                print package ": " $1 " " $6; bad = 1
            }
            END { exit bad }' || fail "$(basename "$1"): modes other than 0755 and 0644"
    done
}

compare() {  # the folders of the two builds' packages
    for name in "billiards_${version}_$arch.deb" "billiards-dbgsym_${version}_$arch.ddeb"; do
        first=$1/$name
        other=$2/$name
        if [ ! -f "$first" ] || [ ! -f "$other" ]; then
            fail "$name: not made by both builds"
            continue
        fi
        check_modes "$first"
        check_modes "$other"
        if cmp -s "$first" "$other"; then
            echo "$name: the same $(wc -c <"$first") bytes, sha256 $(sha256sum "$first" | cut -d' ' -f1)"
        else
            fail "$name differs between the two builds"
            # What differs: the listing (modes, times, sizes) and the contents' sums.
            dpkg-deb -c "$first" >"$scratch/first.list"
            dpkg-deb -c "$other" >"$scratch/other.list"
            diff "$scratch/first.list" "$scratch/other.list" | head -n 20 >&2 || true
            dpkg-deb -I "$first" md5sums >"$scratch/first.sums" 2>/dev/null || true
            dpkg-deb -I "$other" md5sums >"$scratch/other.sums" 2>/dev/null || true
            diff "$scratch/first.sums" "$scratch/other.sums" | head -n 20 >&2 || true
        fi
    done
}
arch=$(dpkg --print-architecture)
compare "$scratch/first" "$scratch/second"

# A time to come stands for every time in the packages too, the folders' included.
future=$(($(date +%s) + 10 * 366 * 86400))
echo "== both packed again with SOURCE_DATE_EPOCH=$future"
(cd "$build" && SOURCE_DATE_EPOCH=$future cpack -B "$scratch/first-future" >/dev/null)
(cd "$second" && SOURCE_DATE_EPOCH=$future cpack -B "$scratch/second-future" >/dev/null)
compare "$scratch/first-future" "$scratch/second-future"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "the packages are reproducible"
