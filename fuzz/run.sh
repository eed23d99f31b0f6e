#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target for a bounded time on a scratch copy of its seed corpus, so the seeds
# in the tree stay small. Prints each target's run count; fails if any target found a fault.
#
#   fuzz/run.sh SECONDS BUILD_DIR
#
# BUILD_DIR is a build configured with -DBILLIARDS_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++.
set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 SECONDS BUILD_DIR" >&2
    exit 2
fi
seconds=$1
build=$2
case $seconds in
    '' | *[!0-9]*) echo "$0: SECONDS must be a whole number" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)

scratch=$(mktemp -d "${TMPDIR:-/tmp}/billiards-fuzz.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT INT TERM

# A sanitizer finding aborts, so that libFuzzer keeps the input that caused it. A smaller
# quarantine than the default keeps the largest pictures within the memory limit.
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:quarantine_size_mb=32"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
# The targets' own scratch files go into the folder removed at the end.
export TMPDIR="$scratch"

# The largest picture within the limits, 16384 x 1024 pixels, takes 64 MiB in one block (as
# decoded, then the image's own buffer); libFuzzer refuses a block of the limit's size itself,
# so the limit is one more. A picture that large takes seconds under the sanitizers, hence the timeout.
limits="-malloc_limit_mb=65 -rss_limit_mb=512 -timeout=60"

failed=0
for target in text_to_float_fuzzer bitmap_fuzzer png_fuzzer; do
    binary="$build/fuzz/$target"
    corpus_name=${target%_fuzzer}
    if [ ! -x "$binary" ]; then
        echo "$target: not built in $build" >&2
        failed=1
        continue
    fi
    corpus="$scratch/corpus-$corpus_name"
    mkdir -p "$corpus" "$scratch/artifacts"
    cp "$here/corpus/$corpus_name/"* "$corpus/"
    log="$scratch/$target.log"
    # shellcheck disable=SC2086  # the limits are several options
    "$binary" -max_total_time="$seconds" $limits -print_final_stats=1 \
        -artifact_prefix="$scratch/artifacts/$target-" "$corpus" > "$log" 2>&1
    status=$?
    runs=$(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1)
    if [ "$status" -eq 0 ] && [ -n "$runs" ]; then
        echo "$target: $runs"
    else
        echo "$target: FAILED (exit $status)"
        tail -n 60 "$log"
        # Keep what libFuzzer saved, out of the folder that is about to go.
        for artifact in "$scratch/artifacts/$target-"*; do
            [ -e "$artifact" ] || continue
            cp "$artifact" . && echo "$target: kept ./$(basename "$artifact")"
        done
        failed=1
    fi
done
exit "$failed"
