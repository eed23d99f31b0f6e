#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The CPU time the game takes while no timer runs: started under a virtual X server, left alone
# for 10 seconds after its first second.
# Usage: bench/idle-cpu.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
display=:93
Xvfb $display -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $game $server 2>/dev/null || true' EXIT
sleep 1
cd "$build/pictures"
DISPLAY=$display "$build/ui/billiards" >/dev/null 2>&1 &
game=$!
sleep 1
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "CPU time over 10 idle seconds: $(( (after - before) * 1000 / hz )) ms"
