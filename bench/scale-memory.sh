#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory of the game and of a bare Qt window of its size, five seconds after start under a
# virtual X server of 1920 x 1200, at each scale factor given (default: 1 2 3 10 100).
# Usage: bench/scale-memory.sh BUILD_DIR [SCALE...]
set -eu
build=$(cd "$1" && pwd)
shift
[ $# -gt 0 ] || set -- 1 2 3 10 100
display=:94
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=":$((${display#:} + 1))"; done
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
sleep 1
cd "$build/pictures"
peak() {  # peak SCALE PROGRAM: the peak resident set in MB
    QT_SCALE_FACTOR=$1 DISPLAY=$display /usr/bin/time -f %M -o "$build/peak.txt" \
        timeout 5 "$2" >/dev/null 2>&1 || true
    echo $(( $(tail -n 1 "$build/peak.txt") / 1024 ))
}
printf '%-8s %10s %10s %10s\n' scale game_MB bare_MB more_MB
for scale in "$@"; do
    game=$(peak "$scale" "$build/ui/billiards")
    bare=$(peak "$scale" "$build/bench/billiards-bare-window")
    printf '%-8s %10s %10s %10s\n' "$scale" "$game" "$bare" "$((game - bare))"
done
rm -f "$build/peak.txt"
