#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the largest pictures the game takes cost: peak memory five seconds after start under a
# virtual X server, with the game's own pictures and with valid pictures at the file limit
# (a 4096 x 4096 table and six 1024 x 1024 balls, each file padded to 128 MiB), and with a
# 128 MiB file of junk as the table, at each scale factor given (default: 1 3 10); and, offscreen,
# the peak after three new games with the largest pictures.
# Usage: bench/picture-memory.sh BUILD_DIR [SCALE...]
set -eu
build=$(cd "$1" && pwd)
shift
[ $# -gt 0 ] || set -- 1 3 10
scratch=$(mktemp -d)
display=:95
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=":$((${display#:} + 1))"; done
Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; rm -rf "$scratch"' EXIT
mkdir "$scratch/large" "$scratch/junk"
python3 - "$scratch/large" <<'PY'
import struct, sys
limit = 128 * 1024 * 1024
def bmp(path, side, pixel):
    offset = limit - side * side * 4  # a gap up to the limit: legal, and read whole
    head = b"BM" + struct.pack("<IHHI", limit, 0, 0, offset)
    head += struct.pack("<IiiHHIIiiII", 40, side, side, 1, 32, 0, side * side * 4, 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(head)
        f.seek(offset)
        row = b"".join(struct.pack("<I", pixel(x)) for x in range(side))
        for _ in range(side):
            f.write(row)
bmp(sys.argv[1] + "/table.bmp", 4096, lambda x: 0x106030 + (x & 15))
for i in range(1, 7):
    bmp(sys.argv[1] + "/b%d.bmp" % i, 1024, lambda x, i=i: 0xffffff if x < 512 else 0x202020 * i)
PY
cp "$build"/pictures/b*.bmp "$scratch/junk/"
head -c $((128 * 1024 * 1024)) /dev/urandom >"$scratch/junk/table.bmp"
sleep 1
peak() {  # peak SCALE FOLDER: the peak resident set in MB
    (cd "$2" && QT_SCALE_FACTOR=$1 DISPLAY=$display /usr/bin/time -f %M -o "$scratch/peak" \
        timeout 5 "$build/ui/billiards" >/dev/null 2>&1) || true
    echo $(( $(tail -n 1 "$scratch/peak") / 1024 ))
}
new_games() {  # new_games SCALE FOLDER: the probe's peak in MB after three new games
    (cd "$2" && QT_SCALE_FACTOR=$1 "$build/bench/billiards-startup-probe" --new-games 2>/dev/null) |
        sed -n 's/.*peak memory \([0-9]*\).*/\1/p'
}
printf '%-6s %8s %11s %8s %14s %15s %15s\n' scale own_MB largest_MB more_MB junk_table_MB \
    new_games_own new_games_large
for scale in "$@"; do
    own=$(peak "$scale" "$build/pictures")
    large=$(peak "$scale" "$scratch/large")
    junk=$(peak "$scale" "$scratch/junk")
    printf '%-6s %8s %11s %8s %14s %15s %15s\n' "$scale" "$own" "$large" "$((large - own))" \
        "$junk" "$(new_games "$scale" "$build/pictures")" "$(new_games "$scale" "$scratch/large")"
done
