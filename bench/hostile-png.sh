#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What hostile finer copies of the table cost at the start: the time to the first frame and the
# peak memory, offscreen, at each scale given (default: 2 3), with the game's own pictures and
# with the table's copies (table@2x.png, table@3x.png) replaced, each of its own size, by
#   zeros-8M, zeros-32M  an IDAT of repeated full-flush deflate segments of zeros, with a right
#                        checksum, of 8 or 32 MiB (inflating about 1000 : 1)
#   random-127M          the copy itself with 127 MiB of random bytes after its data, inside
#                        its IDAT
#   empty-11M            the copy itself with 11,000,000 empty IDAT chunks before its data
# Each build given is run in turn for every case and scale, so that they are compared side by
# side; a run is cut after TIMEOUT seconds (default 300).
# Usage: bench/hostile-png.sh BUILD_DIR [OTHER_BUILD...]
set -eu
[ $# -gt 0 ] || { echo "usage: $0 BUILD_DIR [OTHER_BUILD...]" >&2; exit 2; }
timeout=${TIMEOUT:-300}
scales=${SCALES:-2 3}
cases=${CASES:-own zeros-8M zeros-32M random-127M empty-11M}
first=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for case in $cases; do
    mkdir "$scratch/$case"
    cp "$first"/pictures/*.bmp "$first"/pictures/*.png "$scratch/$case/"
    [ "$case" = own ] && continue
    for factor in 2 3; do
        python3 - "$scratch/$case/table@${factor}x.png" "$case" <<'PY'
import os, struct, sys, zlib
path, case = sys.argv[1], sys.argv[2]
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(path, "rb") as f:
    png = f.read()
at, ihdr, idat = 8, None, b""
while at < len(png):
    (length,) = struct.unpack(">I", png[at:at + 4])
    kind, data = png[at + 4:at + 8], png[at + 8:at + 8 + length]
    if kind == b"IHDR":
        ihdr = data
    if kind == b"IDAT":
        idat += data
    at += 12 + length
head = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
with open(path, "wb") as out:
    if case.startswith("zeros-"):
        size = int(case[6:-1]) * 1024 * 1024
        deflate = zlib.compressobj(9, zlib.DEFLATED, -15)
        segment = deflate.compress(bytes(1 << 20)) + deflate.flush(zlib.Z_FULL_FLUSH)
        end = deflate.flush()
        count = (size - 64) // len(segment)
        inflated = count << 20
        # The checksum of zeros: the first sum stays 1, the second counts the bytes.
        stream = (b"\x78\xda" + segment * count + end +
                  struct.pack(">I", (inflated % 65521) << 16 | 1))
        out.write(head + chunk(b"IDAT", stream) + chunk(b"IEND", b""))
    elif case == "random-127M":
        out.write(head + chunk(b"IDAT", idat + os.urandom(127 * 1024 * 1024)) + chunk(b"IEND", b""))
    elif case == "empty-11M":
        out.write(head + chunk(b"IDAT", b"") * 11000000 + chunk(b"IDAT", idat) + chunk(b"IEND", b""))
PY
    done
done
probe() {  # probe BUILD SCALE FOLDER: the first frame's milliseconds and the peak in MB
    (cd "$3" && QT_SCALE_FACTOR=$2 /usr/bin/time -f %M -o "$scratch/peak" \
        timeout "$timeout" "$1/bench/billiards-startup-probe" --first-frame \
        >"$scratch/out" 2>/dev/null) || true
    ms=$(sed -n 's/^first frame after \([0-9.]*\) ms$/\1/p' "$scratch/out")
    printf '%12s %8s' "${ms:-cut}" "$(( $(tail -n 1 "$scratch/peak" | tr -cd 0-9) / 1024 ))"
}
printf '%-12s %-6s %-34s %12s %8s\n' case scale build first_frame_ms peak_MB
for case in $cases; do
    for scale in $scales; do
        for build in "$@"; do
            printf '%-12s %-6s %-34s ' "$case" "$scale" "$(basename "$build")"
            probe "$(cd "$build" && pwd)" "$scale" "$scratch/$case"
            echo
        done
    done
done
