#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The CPU time the game and the X server take while a break at force 25 rolls, under a virtual
# X server, at each scale factor given, for each build given (say, one before a change and one
# after), taken in turns so that all see the same machine. Prints each run, then the medians.
# Usage: bench/roll-cpu.sh [-n RUNS] [-s "1 2"] BUILD_DIR...
set -eu
runs=5
scales="1 2"
while getopts n:s: option; do
    case $option in
    n) runs=$OPTARG ;;
    s) scales=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-n RUNS] [-s SCALES] BUILD_DIR..." >&2; exit 2; }
for tool in Xvfb xdotool xwd; do
    command -v $tool >/dev/null || { echo "$0: $tool is needed" >&2; exit 1; }
done

hz=$(getconf CLK_TCK)
results=$(mktemp)
server=
game=
trap 'kill $game $server 2>/dev/null || true; rm -f "$results"' EXIT

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The same finer, in ms, where the kernel keeps it: every thread's run time summed.
runtime() {
    cat /proc/"$1"/task/*/sched 2>/dev/null |
        awk '/se.sum_exec_runtime/ { t += $3; n++ } END { if (n) printf "%.3f", t; else print "nan" }'
}
now() { date +%s%N; }

# How long the break rolls, in ms of the game's own clock: the trace tool knows.
build=$(cd "$1" && pwd)
roll=$(cd "$build/pictures" &&
    printf 'force 25\nkey space\nrun\n' | "$build/tools/trace/billiards-trace" |
    sed -n 's/.*"event":"end","t":\([0-9]*\).*/\1/p' | head -n 1)
[ -n "$roll" ] || { echo "$0: no end of the break from the trace tool" >&2; exit 1; }
echo "the break at force 25 rolls for $roll ms"

display_number=70
while [ -e /tmp/.X$display_number-lock ]; do display_number=$((display_number + 1)); done
display=:$display_number

measure() { # build scale run
    Xvfb $display -screen 0 2560x1600x24 -nolisten tcp >/dev/null 2>&1 &
    server=$!
    sleep 1
    (cd "$1/pictures" && DISPLAY=$display QT_SCALE_FACTOR=$2 exec "$1/ui/billiards") \
        >/dev/null 2>&1 &
    game=$!
    window=$(DISPLAY=$display xdotool search --sync --onlyvisible --pid $game | head -n 1)
    sleep 1
    export DISPLAY=$display
    # A click on the window's free area makes it the active one for the keys.
    xdotool windowfocus --sync "$window"
    xdotool mousemove --window "$window" "$(awk -v s="$2" 'BEGIN { print int(880 * s) }')" \
        "$(awk -v s="$2" 'BEGIN { print int(640 * s) }')" click 1
    sleep 0.2
    # The force bar: given the keyboard, moved to its strongest end, then left with Return.
    xdotool key Tab End Return
    sleep 0.5
    # The screen before and after tells a break that rolled from keys that went astray.
    shown=$(xwd -root -silent | md5sum)
    g0=$(ticks $game) x0=$(ticks $server) t0=$(now)
    gr0=$(runtime $game) xr0=$(runtime $server)
    xdotool key space
    # The whole roll and its last frame.
    sleep "$(awk -v ms="$roll" 'BEGIN { print (ms + 200) / 1000 }')"
    g1=$(ticks $game) x1=$(ticks $server) t1=$(now)
    gr1=$(runtime $game) xr1=$(runtime $server)
    if [ "$(xwd -root -silent | md5sum)" = "$shown" ]; then
        echo "$0: the break did not roll ($1, scale $2)" >&2
    fi
    unset DISPLAY
    kill $game
    wait $game 2>/dev/null || true
    kill $server
    wait $server 2>/dev/null || true
    game= server=
    awk -v b="$1" -v s="$2" -v r="$3" -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v hz="$hz" \
        -v ns=$((t1 - t0)) -v gr0="$gr0" -v gr1="$gr1" -v xr0="$xr0" -v xr1="$xr1" 'BEGIN {
        wall = ns / 1e9
        printf "%s\t%s\t%d\t%.2f\t%.2f\t%.2f\t%.3f\t%.3f\n", b, s, r, wall, 100 * g / hz / wall,
            100 * x / hz / wall, (gr1 - gr0) / 10 / wall, (xr1 - xr0) / 10 / wall
    }' >>"$results"
    tail -n 1 "$results"
}

echo "build	scale	run	seconds	game%	X%	game%(sched)	X%(sched)"
for run in $(seq "$runs"); do
    for scale in $scales; do
        for dir in "$@"; do
            measure "$(cd "$dir" && pwd)" "$scale" "$run"
        done
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo
echo "medians of $runs runs, in % of one core over the roll, where one clock tick is" \
    "$(awk -v hz="$hz" -v ms="$roll" 'BEGIN { printf "%.2f", 100 / hz / ((ms + 200) / 1000) }') %:"
echo "build	scale	game%	X%	game%(sched)	X%(sched)"
for scale in $scales; do
    for dir in "$@"; do
        b=$(cd "$dir" && pwd)
        g=$(awk -F'\t' -v b="$b" -v s="$scale" '$1 == b && $2 == s { print $5 }' "$results" | median)
        x=$(awk -F'\t' -v b="$b" -v s="$scale" '$1 == b && $2 == s { print $6 }' "$results" | median)
        gs=$(awk -F'\t' -v b="$b" -v s="$scale" '$1 == b && $2 == s { print $7 }' "$results" | median)
        xs=$(awk -F'\t' -v b="$b" -v s="$scale" '$1 == b && $2 == s { print $8 }' "$results" | median)
        printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$dir" "$scale" "$g" "$x" "$gs" "$xs"
    done
done
