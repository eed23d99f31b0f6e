#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A build for 32-bit x86 needs SSE2: on a processor without it every program refuses at once,
# with one line on standard error and status 1, before any of its code built for SSE2 runs;
# the same processor with SSE2 runs it. qemu's pentium3 says it has no SSE2 (it would run
# SSE2's instructions all the same, so only the check can refuse).
#   without-sse2.sh "qemu-i386 OPTIONS..." PROGRAM...
set -u
emulator=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL $*" >&2
    failures=$((failures + 1))
}

for program in "$@"; do
    name=${program##*/}
    expected="$name: this processor has no SSE2, which this build for 32-bit x86 needs"
    # shellcheck disable=SC2086 # the emulator's words
    $emulator -cpu pentium3 "$program" </dev/null >"$scratch/out" 2>"$scratch/err"
    status=$?
    [ "$status" -eq 1 ] || fail "$name without SSE2: status $status"
    [ ! -s "$scratch/out" ] || fail "$name without SSE2 wrote: $(head -c 200 "$scratch/out")"
    if [ "$(cat "$scratch/err")" != "$expected" ] || [ "$(wc -l <"$scratch/err")" -ne 1 ]; then
        fail "$name without SSE2 said: $(head -c 400 "$scratch/err")"
    fi
    # The tests list themselves; the trace tool takes no argument and ends with its input.
    # shellcheck disable=SC2086
    $emulator -cpu pentium3,+sse2 "$program" --gtest_list_tests </dev/null >/dev/null \
        2>"$scratch/err" || fail "$name with SSE2: status $?: $(head -c 400 "$scratch/err")"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "without SSE2, $# programs refused with the reason; with it, they ran"
