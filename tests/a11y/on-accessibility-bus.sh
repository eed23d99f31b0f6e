#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a screen reader's desktop has it: on a virtual X server of its own with a
# window manager (which hands the keys from window to window), a session bus and the
# accessibility bus on it, and Qt's accessibility switched on.
set -eu
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || launcher=/usr/lib/at-spi2-core/at-spi-bus-launcher
# Where a piece is missing (a build chroot) the tests are skipped, with the reason, unless the
# test command requires them.
for program in Xvfb openbox dbus-run-session "$launcher"; do
    if ! command -v "$program" >/dev/null 2>&1; then
        if [ "${BILLIARDS_REQUIRE_DISPLAY_TESTS:-}" = 1 ]; then
            echo "$program is not installed, and BILLIARDS_REQUIRE_DISPLAY_TESTS=1 requires this test" >&2
            exit 1
        fi
        echo "$program is not installed: skipped (BILLIARDS_REQUIRE_DISPLAY_TESTS=1 makes this a failure)" >&2
        exit 77
    fi
done
folder=$(mktemp -d)
manager=""
trap 'kill $manager $server 2>/dev/null || true; rm -rf "$folder"' EXIT
# Xvfb picks a free display and writes its number, so runs at once never share a server.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
server=$!
tries=0
until [ -s "$folder/display" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 200 ]; then
        echo "Xvfb named no display" >&2
        cat "$folder/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=":$(cat "$folder/display")"
export DISPLAY
openbox --sm-disable --config-file /dev/null >"$folder/openbox.log" 2>&1 &
manager=$!
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- sh -c '
    "$0" --launch-immediately 2>/dev/null &
    bus=$!
    status=0
    "$@" || status=$?
    kill $bus 2>/dev/null || true
    exit $status' "$launcher" "$@"
