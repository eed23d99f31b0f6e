#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the installed game and its Debian package: packaging/check.sh BUILD_DIR
#   - reuse lint: every file of the source tree has its licence;
#   - cmake --install into a scratch prefix: the files, the desktop entry, the metainfo;
#   - cpack: the same files in the package, its paths under /usr, its Qt 6 dependencies,
#     lintian, and for a package build (BILLIARDS_PACKAGE) the hardening and the debug symbols;
#   - the installed launcher, started elsewhere, runs the game in the pictures' folder.
# Needs desktop-file-utils, appstream, dpkg-dev, binutils, file, reuse and lintian.
set -eu

. "$(dirname "$0")/build-dir.sh"
# A package build puts the launcher where Debian's policy has games, and is hardened.
if grep -q '^BILLIARDS_PACKAGE:BOOL=ON$' "$build/CMakeCache.txt"; then
    package_build=yes
else
    package_build=no
fi
# The folders the build chose, relative to the prefix.
launcher_dir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:PATH=//p' "$build/CMakeCache.txt")
pictures_dir=$(sed -n 's/^BILLIARDS_INSTALL_PICTURESDIR:PATH=//p' "$build/CMakeCache.txt")
id=io.github.billiards.billiards
icon_sizes="16 22 24 32 48 64 128 256"
# The pictures and their finer copies, as the build lists them.
pictures=$(sed -n 's/^BILLIARDS_PICTURE_FILES:INTERNAL=//p' "$build/CMakeCache.txt" | tr ';' ' ')
if [ -z "$pictures" ]; then
    echo "$build/CMakeCache.txt lists no pictures (BILLIARDS_PICTURE_FILES)" >&2
    exit 2
fi
# The package's installed size, in KiB: the pictures' finer copies are compressed to keep it small.
max_installed_kib=6144

scratch=$(mktemp -d)
game=""
stop_game() {
    if [ -n "$game" ]; then
        kill "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
        game=""
    fi
}
cleanup() {
    stop_game
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM
scratch=$(cd "$scratch" && pwd -P)  # the game's cwd is compared with it

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Width and height of a PNG file, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}

# The value of a key in the desktop entry's main group.
desktop_value() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

# The files every install has: check_files DIR PREFIX, the install in DIR (ending in /usr)
# made for PREFIX, the path it runs from.
check_files() {
    usr=$1 prefix=$2
    for program in $launcher_dir/billiards libexec/billiards/billiards; do
        [ -x "$usr/$program" ] || fail "$usr/$program: missing or not executable"
    done
    for picture in $pictures; do
        [ -s "$usr/$pictures_dir/$picture" ] || fail "$usr/$pictures_dir/$picture: missing"
    done
    for size in $icon_sizes; do
        icon=$usr/share/icons/hicolor/${size}x$size/apps/$id.png
        if [ ! -f "$icon" ]; then
            fail "$icon: missing"
        elif [ "$(png_size "$icon")" != "${size}x$size" ]; then
            fail "$icon: $(png_size "$icon"), not ${size}x$size"
        fi
    done

    desktop=$usr/share/applications/$id.desktop
    if [ ! -f "$desktop" ]; then
        fail "$desktop: missing"
    else
        # Hints too are reported on standard output with a status of 0.
        remarks=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$remarks" ] ||
            fail "$desktop: desktop-file-validate: $remarks"
        # Installed paths, not the build's or a staging folder's.
        exec_value=$(desktop_value "$desktop" Exec)
        [ "$exec_value" = "\"$prefix/$launcher_dir/billiards\"" ] ||
            fail "$desktop: Exec=$exec_value, not \"$prefix/$launcher_dir/billiards\""
        path_value=$(desktop_value "$desktop" Path)
        [ "$path_value" = "$prefix/$pictures_dir" ] ||
            fail "$desktop: Path=$path_value, not $prefix/$pictures_dir"
    fi
    grep -qF "cd '$prefix/$pictures_dir' && exec '$prefix/libexec/billiards/billiards'" \
        "$usr/$launcher_dir/billiards" 2>/dev/null ||
        fail "$usr/$launcher_dir/billiards: does not start $prefix/libexec/billiards/billiards in $prefix/$pictures_dir"

    metainfo=$usr/share/metainfo/$id.metainfo.xml
    if [ ! -f "$metainfo" ]; then
        fail "$metainfo: missing"
    else
        grep -q "<release version=\"$release\"" "$metainfo" || fail "$metainfo: no release $release"
        # Validates the metainfo and that its launchable names an installed desktop entry.
        # Debian 12's AppStream 0.16 does not know <developer> yet, which AppStream 1.0 wants
        # instead of <developer_name>: the metainfo has both, and that one remark is expected.
        appstreamcli validate-tree --pedantic --no-net "${usr%/usr}" >"$scratch/appstream.log" 2>&1 ||
            fail "$usr: appstreamcli validate-tree: $(cat "$scratch/appstream.log")"
        remarks=$(grep -E '^ *[EWIP]: ' "$scratch/appstream.log" | grep -v ': unknown-tag developer$' || true)
        [ -z "$remarks" ] || fail "$metainfo: appstreamcli validate --pedantic: $remarks"
    fi

    doc=$usr/share/doc/billiards
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        "$doc/copyright" 2>/dev/null || fail "$doc/copyright: missing or not machine-readable"
    gzip -dc "$doc/changelog.gz" 2>/dev/null | head -n 1 | grep -qF "billiards ($version)" ||
        fail "$doc/changelog.gz: missing or not starting with $version"
    gzip -dc "$usr/share/man/man6/billiards.6.gz" 2>/dev/null | grep -q "^\.TH BILLIARDS 6 .*$version" ||
        fail "$usr/share/man/man6/billiards.6.gz: missing or not of $version"
}

# The marks Debian's hardening flags leave in a program: PIE, full RELRO (-z relro -z now),
# -fstack-protector-strong and -D_FORTIFY_SOURCE=2.
check_hardening() {
    readelf -h "$1" | grep -q 'Type: *DYN' || fail "$1: not a position-independent executable"
    readelf -lW "$1" | grep -q GNU_RELRO || fail "$1: no RELRO segment (-z relro)"
    readelf -dW "$1" | grep -Eq '\(BIND_NOW\)|\(FLAGS_1\).* NOW' || fail "$1: no BIND_NOW (-z now)"
    imports=$(readelf --dyn-syms -W "$1" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')
    echo "$imports" | grep -qx __stack_chk_fail || fail "$1: no stack protector"
    echo "$imports" | grep -Ex '__[a-z0-9_]+_chk' | grep -qvx __stack_chk_fail ||
        fail "$1: no fortified libc function (-D_FORTIFY_SOURCE=2)"
}

echo "== reuse lint"
# reuse leaves out what git ignores, the build folders; outside a git checkout (an unpacked
# source archive) it lints a copy of the tree without them.
lint_dir=$source
if ! git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    lint_dir=$scratch/source
    mkdir "$lint_dir"
    # shellcheck disable=SC2046 # one --exclude a build folder
    tar -C "$source" $(cd "$source" && find . -name CMakeCache.txt -printf '--exclude=%h ') -cf - . |
        tar -C "$lint_dir" -xf -
fi
(cd "$lint_dir" && reuse lint >"$scratch/reuse.log" 2>&1) || fail "reuse lint: $(cat "$scratch/reuse.log")"

echo "== build"
cmake --build "$build" >/dev/null || fail "cmake --build $build"

echo "== cmake --install"
root=$scratch/install
if cmake --install "$build" --prefix "$root/usr" >/dev/null; then
    check_files "$root/usr" "$root/usr"
else
    fail "cmake --install $build"
fi

echo "== cpack"
if (cd "$build" && cpack -B "$scratch/package" >/dev/null); then
    # CPack names the packages for the architecture dpkg builds for, as dpkg-deb does.
    arch=$(dpkg --print-architecture)
    deb=$scratch/package/billiards_${version}_$arch.deb
    ddeb=$scratch/package/billiards-dbgsym_${version}_$arch.ddeb
    if [ ! -f "$deb" ]; then
        fail "cpack made no $(basename "$deb"): $(ls "$scratch/package")"
    else
        basename "$deb"
        dpkg-deb -x "$deb" "$scratch/deb" || fail "dpkg-deb -x $deb"
        check_files "$scratch/deb/usr" /usr
        depends=$(dpkg-deb -f "$deb" Depends)
        # On i386 the package needs SSE2, and says so.
        sse2=""
        [ "$arch" = i386 ] && sse2=sse2-support
        for package in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 fonts-comfortaa $sse2; do
            echo "$depends" | grep -q "$package" || fail "$deb: Depends lacks $package: $depends"
        done
        if [ -n "$sse2" ]; then
            dpkg-deb -f "$deb" Description | grep -q 'needs a processor with SSE2' ||
                fail "$deb: the description does not say that it needs SSE2"
        fi
        installed=$(dpkg-deb -f "$deb" Installed-Size)
        [ "$installed" -le "$max_installed_kib" ] ||
            fail "$deb: installs $installed KiB, more than $max_installed_kib KiB"
        recommends=$(dpkg-deb -f "$deb" Recommends)
        echo "$recommends" | grep -q qt6-wayland || fail "$deb: Recommends lacks qt6-wayland"
    fi
    if [ -f "$deb" ]; then
        echo "== lintian"
        # Any error or warning fails; the notes are shown.
        lintian --pedantic --display-info --fail-on error,warning "$deb" "$ddeb" 2>/dev/null ||
            fail "lintian reports errors or warnings on $(basename "$deb") $(basename "$ddeb")"
    fi
    if [ -f "$deb" ] && [ "$package_build" = yes ]; then
        program=$scratch/deb/usr/libexec/billiards/billiards
        echo "== hardening"
        check_hardening "$program"
        file -b "$program" | grep -q ', stripped' || fail "$program: not stripped"
        build_id=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
        dpkg-deb -c "$ddeb" 2>/dev/null | grep -q "usr/lib/debug/.build-id/$(echo "$build_id" |
            cut -c1-2)/$(echo "$build_id" | cut -c3-).debug" ||
            fail "$(basename "$ddeb"): no debug symbols for build id $build_id"
    fi
else
    fail "cpack in $build"
fi

echo "== the launcher, started from /"
launcher=$root/usr/$launcher_dir/billiards
if [ -x "$launcher" ]; then
    # Off-screen, and with a scratch home, so that nothing reaches the caller's desktop.
    (cd / && HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch \
        QT_QPA_PLATFORM=offscreen exec "$launcher") >"$scratch/game.log" 2>&1 &
    game=$!
    sleep 2
    if ! kill -0 "$game" 2>/dev/null; then
        fail "the game stopped within 2 seconds: $(cat "$scratch/game.log")"
    else
        # The launcher execs the program, so this process is the game itself.
        exe=$(readlink "/proc/$game/exe")
        [ "$exe" = "$root/usr/libexec/billiards/billiards" ] || fail "the launcher runs $exe"
        cwd=$(readlink "/proc/$game/cwd")
        [ "$cwd" = "$root/usr/$pictures_dir" ] || fail "the game runs in $cwd"
        for picture in $pictures; do
            [ -s "$cwd/$picture" ] || fail "the game's folder $cwd lacks $picture"
        done
    fi
    stop_game
    if grep -q "Cannot open file" "$scratch/game.log"; then
        fail "the game could not read a picture: $(cat "$scratch/game.log")"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all packaging checks passed"
