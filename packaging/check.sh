#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the installed game and its Debian package: packaging/check.sh BUILD_DIR
#   - cmake --install into a scratch prefix: the files, the desktop entry, the metainfo;
#   - cpack: the same files in the package, its paths under /usr, its Qt 6 dependencies;
#   - the installed launcher, started elsewhere, runs the game in the pictures' folder.
# Needs desktop-file-utils, appstream and dpkg-dev.
set -eu

if [ $# -ne 1 ] || [ ! -f "$1/CMakeCache.txt" ]; then
    echo "usage: $0 BUILD_DIR (a configured build folder)" >&2
    exit 2
fi
build=$(cd "$1" && pwd -P)
id=io.github.billiards.Billiards
pictures="table.bmp b1.bmp b2.bmp b3.bmp b4.bmp b5.bmp b6.bmp"
pictures="$pictures table@2x.bmp b1@2x.bmp b2@2x.bmp b3@2x.bmp b4@2x.bmp b5@2x.bmp b6@2x.bmp"
pictures="$pictures table@3x.bmp b1@3x.bmp b2@3x.bmp b3@3x.bmp b4@3x.bmp b5@3x.bmp b6@3x.bmp"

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
    for program in bin/billiards libexec/billiards/billiards; do
        [ -x "$usr/$program" ] || fail "$usr/$program: missing or not executable"
    done
    for picture in $pictures; do
        [ -s "$usr/share/billiards/$picture" ] || fail "$usr/share/billiards/$picture: missing"
    done
    for size in 32 48; do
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
        desktop-file-validate "$desktop" || fail "$desktop: desktop-file-validate"
        # Installed paths, not the build's or a staging folder's.
        exec_value=$(desktop_value "$desktop" Exec)
        [ "$exec_value" = "\"$prefix/bin/billiards\"" ] ||
            fail "$desktop: Exec=$exec_value, not \"$prefix/bin/billiards\""
        path_value=$(desktop_value "$desktop" Path)
        [ "$path_value" = "$prefix/share/billiards" ] ||
            fail "$desktop: Path=$path_value, not $prefix/share/billiards"
    fi
    grep -qF "cd '$prefix/share/billiards' && exec '$prefix/libexec/billiards/billiards'" \
        "$usr/bin/billiards" 2>/dev/null ||
        fail "$usr/bin/billiards: does not start $prefix/libexec/billiards/billiards in $prefix/share/billiards"

    [ -f "$usr/share/metainfo/$id.metainfo.xml" ] || fail "$usr/share/metainfo/$id.metainfo.xml: missing"
    # Validates the metainfo and that its launchable names an installed desktop entry.
    appstreamcli validate-tree --no-net "${usr%/usr}" || fail "$usr: appstreamcli validate-tree"
}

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
    set -- "$scratch"/package/billiards_*.deb
    if [ $# -ne 1 ] || [ ! -f "$1" ]; then
        fail "cpack made no single billiards_*.deb: $*"
    else
        deb=$1
        basename "$deb"
        dpkg-deb -x "$deb" "$scratch/deb" || fail "dpkg-deb -x $deb"
        check_files "$scratch/deb/usr" /usr
        depends=$(dpkg-deb -f "$deb" Depends)
        for library in libqt6core6 libqt6gui6 libqt6widgets6; do
            echo "$depends" | grep -q "$library" || fail "$deb: Depends lacks $library: $depends"
        done
    fi
else
    fail "cpack in $build"
fi

echo "== the launcher, started from /"
launcher=$root/usr/bin/billiards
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
        [ "$cwd" = "$root/usr/share/billiards" ] || fail "the game runs in $cwd"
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
