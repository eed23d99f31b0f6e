#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a build daemon does, to prove that the build dependencies
# CONTRIBUTING.md lists are enough: a fresh Debian 12 chroot (debootstrap's buildd variant, from
# the Debian mirror apt is configured with) gets only build-essential, debhelper and that list;
# there, with no network and as a user who is not root, dpkg-buildpackage -us -uc -b configures,
# builds, runs every test (dh_auto_test: ctest) and packs. The tree has no debian/ folder of its
# own, so a minimal one, as a packager would write it, is made in the chroot's copy.
#   packaging/clean-room.sh [CHROOT]   as root; CHROOT defaults to build-chroot
# The chroot is removed at the end (CLEAN_ROOM_KEEP=1 keeps it), the build's log is left in the
# folder CHROOT.logs. JOBS sets the build's jobs.
# Slow (a download, then the whole build and its tests): not part of the test command.
set -eu
cd "$(dirname "$0")/.."
tree=$(pwd)
root=${1:-build-chroot}
logs=$root.logs
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
suite=bookworm

if [ "$(id -u)" -ne 0 ]; then
    echo "$0: debootstrap and chroot need root" >&2
    exit 2
fi
if ! command -v debootstrap >/dev/null 2>&1; then
    echo "$0: debootstrap is not installed (apt-get install debootstrap)" >&2
    exit 2
fi
if [ -e "$root" ]; then
    echo "$0: $root exists: remove it first" >&2
    exit 2
fi

# The Debian sources apt is configured with, one "URI SUITE" a line, for this release's suites
# (one-line .list files and deb822 .sources alike), main among their components.
debian_sources() {
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" |
            awk '$1 == "deb" { for (i = 4; i <= NF; i++) if ($i == "main") print $2, $3 }'
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        sed '/^[[:space:]]*#/d' "$file" | awk '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && components ~ /(^| )main( |$)/ && enabled != "no") {
                    n = split(uris, u, " "); m = split(suites, s, " ")
                    for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j]
                }
                types = uris = suites = components = enabled = ""
            }
            /^[ \t]*$/ { flush(); next }
            { key = tolower($1); $1 = "" ; sub(/^ +/, "") }
            key == "types:" { types = $0 } key == "uris:" { uris = $0 }
            key == "suites:" { suites = $0 } key == "components:" { components = $0 }
            key == "enabled:" { enabled = tolower($0) }
            END { flush() }'
    done
}
sources=$(debian_sources | awk -v suite="$suite" '
    $2 == suite || $2 == suite "-updates" || $2 == suite "-security" { if (!seen[$0]++) print }')
mirror=$(echo "$sources" | awk -v suite="$suite" '$2 == suite { print $1; exit }')
if [ -z "$mirror" ]; then
    echo "$0: apt is configured with no Debian mirror for $suite main" >&2
    exit 2
fi

# The build dependencies as CONTRIBUTING.md lists them: the block after "Build-Depends:".
build_depends=$(awk '
    /^    Build-Depends:/ { sub(/^ *Build-Depends: */, ""); list = $0; on = 1; next }
    on && /^     [^ ]/ { sub(/^ +/, ""); list = list " " $0; next }
    on { print list; exit }' CONTRIBUTING.md)
if [ -z "$build_depends" ]; then
    echo "$0: found no Build-Depends in CONTRIBUTING.md" >&2
    exit 2
fi
version=$(sed -n 's/^project(billiards VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

cleanup() {
    # The mounts were made in namespaces of their own, gone with them: nothing of the machine
    # lies under the chroot.
    if [ "${CLEAN_ROOM_KEEP:-}" != 1 ]; then rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

echo "== a fresh $suite chroot in $root"
mkdir -p "$logs"
debootstrap --variant=buildd "$suite" "$root" "$mirror" >"$logs/debootstrap.log" 2>&1 || {
    tail -n 20 "$logs/debootstrap.log" >&2
    exit 1
}
echo "$sources" | awk '{ print "deb", $1, $2, "main" }' >"$root/etc/apt/sources.list"

# The source tree as a release holds it, without git or build folders, and the debian/ folder
# a packager writes: the one package, the build dependencies as listed, the folders of Debian.
src=$root/build/billiards-$version
mkdir -p "$src/debian"
tar -C "$tree" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$src" -xf -
cat >"$src/debian/control" <<EOF
Source: billiards
Section: games
Priority: optional
Maintainer: Billiards developers <billiards@localhost>
Rules-Requires-Root: no
Standards-Version: 4.6.2
Build-Depends: debhelper-compat (= 13), $build_depends

Package: billiards
Architecture: any
Depends: \${shlibs:Depends}, \${misc:Depends}
Description: billiards game for the desktop
 Built in a clean room to check the build dependencies.
EOF
cat >"$src/debian/rules" <<'EOF'
#!/usr/bin/make -f
%:
	dh $@ --buildsystem=cmake

override_dh_auto_configure:
	dh_auto_configure -- -DCMAKE_INSTALL_BINDIR=games -DBILLIARDS_INSTALL_PICTURESDIR=share/games/billiards
EOF
chmod +x "$src/debian/rules"
cat >"$src/debian/changelog" <<EOF
billiards ($version-1) UNRELEASED; urgency=medium

  * Built in a clean room.

 -- Billiards developers <billiards@localhost>  $(LC_ALL=C date -R)
EOF

# in_chroot [unshare options] -- COMMAND...: runs the command in the chroot, with /proc and
# /dev mounted in a mount namespace that ends with it.
in_chroot() {
    options=""
    while [ "$1" != -- ]; do
        options="$options $1"
        shift
    done
    shift
    # shellcheck disable=SC2016,SC2086 # the script's own variables; the options split
    unshare --mount --propagation private $options sh -eu -c '
        root=$1
        shift
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        exec chroot "$root" "$@"' sh "$root" "$@"
}

echo "== build-essential, debhelper and the listed build dependencies, from the mirror"
# shellcheck disable=SC2016 # the script's own variable
in_chroot -- env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive sh -eu -c '
    apt-get -q update >/dev/null
    apt-get -q -y -o APT::Install-Recommends=false install debhelper >/dev/null
    apt-get -q -y -o APT::Install-Recommends=false build-dep "$1" >/dev/null
    apt-get clean' sh "/build/billiards-$version"
in_chroot -- useradd --home-dir /nonexistent --no-create-home --user-group builder
in_chroot -- chown -R builder:builder /build

echo "== dpkg-buildpackage -us -uc -b, offline, as a user who is not root"
status=0
in_chroot --net -- env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/nonexistent LANG=C.UTF-8 \
    DEB_BUILD_OPTIONS="parallel=$jobs" \
    chroot --userspec=builder:builder --skip-chdir / sh -c \
    "cd /build/billiards-$version && dpkg-buildpackage -us -uc -b" \
    >"$logs/build.log" 2>&1 || status=$?
# What each failed test said (dh_auto_test runs ctest --verbose), and the end of the build.
# shellcheck disable=SC2013 # the numbers are words
for number in $(sed -n 's/^[[:space:]]*\([0-9]*\) - .* (Failed)$/\1/p' "$logs/build.log"); do
    grep "^$number: " "$logs/build.log" | tail -n 20
done
grep -E '^[0-9]+% tests passed' "$logs/build.log" || true
tail -n 25 "$logs/build.log"
if [ "$status" -ne 0 ]; then
    echo "FAIL: dpkg-buildpackage in the clean room: status $status (the build's log: $logs/build.log)" >&2
    exit 1
fi
ls "$root/build"/*.deb
echo "the package builds and passes its tests in a clean room with only the listed dependencies"
