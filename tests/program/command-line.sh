#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program's command line and its start without a reachable display:
#   command-line.sh PROGRAM VERSION
set -u
program=$1 version=$2
scratch=$(mktemp -d)
server=""
trap 'kill $server 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime" "$scratch/cache"
failures=0

# run NAME STATUS SETTINGS ARGUMENTS...: runs the program with only those environment settings,
# and a cache folder of its own: without one that it can write (a build daemon's HOME is none)
# fontconfig says so on standard error.
run() {
    name=$1 expected=$2 settings=$3
    shift 3
    # shellcheck disable=SC2086 # the settings are split into their words
    env -i PATH="$PATH" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CACHE_HOME="$scratch/cache" \
        $settings "$program" "$@" \
        >"$scratch/out" 2>"$scratch/err"
    status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "FAIL $name: exit status $status, not $expected; stderr: $(cat "$scratch/err")" >&2
        failures=$((failures + 1))
        return 1
    fi
}

fail() {
    echo "FAIL $name: $*" >&2
    failures=$((failures + 1))
}

lines() { wc -l <"$1" | tr -d ' '; }

# Asked for: the usage or the version on standard output, nothing on standard error, no display.
for option in --help -h; do
    if run "$option" 0 "" "$option"; then
        head -n 1 "$scratch/out" | grep -qx 'Usage: billiards \[options\]' ||
            fail "usage: $(cat "$scratch/out")"
        grep -q -- '--version' "$scratch/out" || fail "the usage lacks --version"
        [ -s "$scratch/err" ] && fail "stderr: $(cat "$scratch/err")"
    fi
done
for option in --version -v; do
    if run "$option" 0 "" "$option"; then
        [ "$(cat "$scratch/out")" = "billiards $version" ] ||
            fail "printed \"$(cat "$scratch/out")\", not \"billiards $version\""
    fi
done

# Asked for but not written (a full disk, a closed output): a word on standard error, status 1.
for option in --help --version; do
    name="$option > /dev/full"
    env -i PATH="$PATH" "$program" "$option" >/dev/full 2>"$scratch/err"
    status=$?
    [ "$status" -eq 1 ] || fail "exit status $status, not 1"
    grep -q '^billiards: cannot write the .* to standard output: No space left' "$scratch/err" ||
        fail "stderr: $(cat "$scratch/err")"
    name="$option with standard output closed"
    env -i PATH="$PATH" "$program" "$option" >&- 2>"$scratch/err"
    status=$?
    [ "$status" -eq 1 ] || fail "exit status $status, not 1"
    grep -q '^billiards: cannot write the .* to standard output' "$scratch/err" ||
        fail "stderr: $(cat "$scratch/err")"
done

# Not understood: the usage on standard error, status 2, nothing on standard output.
for arguments in --bogus extra "--version extra" "-platform xcb"; do
    # shellcheck disable=SC2086 # each case is split into its words
    if run "$arguments" 2 DISPLAY=:0 $arguments; then
        grep -q 'Usage: billiards' "$scratch/err" || fail "no usage on stderr: $(cat "$scratch/err")"
        [ -s "$scratch/out" ] && fail "stdout: $(cat "$scratch/out")"
    fi
done

# No window can be opened: one line naming the problem, status 1 (not Qt's abort, 134).
free_display=9000  # far from the displays that test servers take
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
    free_display=$((free_display + 1))
done
check_one_line() {  # check_one_line WORD: the one line names WORD
    [ "$(lines "$scratch/err")" = 1 ] || fail "not one line: $(cat "$scratch/err")"
    grep -q "^billiards: .*$1" "$scratch/err" || fail "does not name $1: $(cat "$scratch/err")"
}
run "DISPLAY unset" 1 "" && check_one_line DISPLAY
run "DISPLAY at no server" 1 DISPLAY=:$free_display && check_one_line ":$free_display"
# Without Qt's Wayland plugin (a build chroot) the program rightly names the missing package
# instead of the compositor: the compositor's case cannot be tried there.
name="Wayland session, no compositor, no X"
if run "$name" 1 "XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-none"; then
    if grep -q '^billiards: .*package qt6-wayland) is not installed' "$scratch/err"; then
        check_one_line 'qt6-wayland'
        if [ "${BILLIARDS_REQUIRE_DISPLAY_TESTS:-}" = 1 ]; then
            fail "qt6-wayland is not installed, and BILLIARDS_REQUIRE_DISPLAY_TESTS=1 requires this test"
        else
            echo "qt6-wayland is not installed: the Wayland session without a compositor is" \
                "not tried (BILLIARDS_REQUIRE_DISPLAY_TESTS=1 makes this a failure)" >&2
        fi
    else
        check_one_line wayland-none
    fi
fi
run "no such Qt platform" 1 QT_QPA_PLATFORM=nosuch && check_one_line nosuch
# A platform that opens but finds no screen would abort at the first window.
run "linuxfb without a frame buffer" 1 "QT_QPA_PLATFORM=linuxfb:fb=$scratch/no-fb" &&
    check_one_line '"linuxfb:fb=.*" (it finds no screen)'

# An X server that answers but refuses: said so with its reason, in the one line.
if command -v Xvfb >/dev/null 2>&1 && command -v xauth >/dev/null 2>&1; then
    xauth -q -f "$scratch/server-cookie" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
    Xvfb -displayfd 3 -auth "$scratch/server-cookie" -nolisten tcp 3>"$scratch/display" \
        2>"$scratch/xvfb.log" &
    server=$!
    tries=0
    while [ ! -s "$scratch/display" ] && [ "$tries" -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    display=:$(cat "$scratch/display")
    run "X server refusing" 1 "DISPLAY=$display XAUTHORITY=$scratch/no-cookie" &&
        check_one_line "the X server at DISPLAY \"$display\" refused the connection (.*[Aa]uthoriz"
    kill "$server"
    wait "$server" 2>/dev/null
    server=""
elif [ "${BILLIARDS_REQUIRE_DISPLAY_TESTS:-}" = 1 ]; then
    name="X server refusing"
    fail "Xvfb or xauth is not installed, and BILLIARDS_REQUIRE_DISPLAY_TESTS=1 requires this test"
else
    echo "Xvfb or xauth is not installed: the refusing X server is not tried" \
        "(BILLIARDS_REQUIRE_DISPLAY_TESTS=1 makes this a failure)" >&2
fi

# A scale factor that cannot show the window: one line naming it, status 1, not a hang.
for factor in 0 -1 nan inf 1e9; do
    run "QT_SCALE_FACTOR=$factor" 1 "QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$factor" &&
        check_one_line "QT_SCALE_FACTOR=\"$factor\""
done
# One below one is shown at one to one: the game runs.
name="QT_SCALE_FACTOR=0.5"
env -i PATH="$PATH" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen \
    QT_SCALE_FACTOR=0.5 timeout 2 "$program" >"$scratch/out" 2>"$scratch/err"
status=$?
[ "$status" -eq 124 ] || fail "exit status $status, not running; stderr: $(cat "$scratch/err")"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "command line and start without a display: all checks passed"
