#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole game from the keys with the desktop's screen reader listening (orca-game.py), on
# the accessibility bus; skipped with the reason where Orca or the voice is missing, unless the
# test command requires it.
#     orca-game.sh PROGRAM PICTURES_DIR KEY_GAME SPOKEN_OUT
set -eu
# espeak-ng times what Orca says, as a voice says it.
if ! command -v orca >/dev/null 2>&1 || ! command -v espeak-ng >/dev/null 2>&1 ||
    ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    if [ "${BILLIARDS_REQUIRE_DISPLAY_TESTS:-}" = 1 ]; then
        echo "orca, espeak-ng or python3-pyatspi is not installed, and BILLIARDS_REQUIRE_DISPLAY_TESTS=1 requires this test" >&2
        exit 1
    fi
    echo "orca, espeak-ng or python3-pyatspi is not installed: skipped (BILLIARDS_REQUIRE_DISPLAY_TESTS=1 makes this a failure)" >&2
    exit 77
fi
# Orca names itself orca and will not start while another process of this user is so named
# ("Another screen reader process is already running for this session"), as a developer's
# Orca or a second run of this test is. So the game is played in a process namespace of its
# own, where no other is seen: as root, or else in a user namespace that maps the user to
# itself (for the buses' credentials). Where neither can be made, only another Orca stops it.
isolate=""
for way in "" --map-current-user; do
    # shellcheck disable=SC2086 # the option is one word or none
    if unshare $way --pid --fork --mount-proc true 2>/dev/null; then
        isolate="unshare $way --pid --fork --mount-proc --kill-child"
        break
    fi
done
if [ -z "$isolate" ] && pgrep -u "$(id -u)" -x orca >/dev/null 2>&1; then
    reason="another Orca runs as this user, and no process namespace can be made to play apart from it"
    if [ "${BILLIARDS_REQUIRE_DISPLAY_TESTS:-}" = 1 ]; then
        echo "$reason, and BILLIARDS_REQUIRE_DISPLAY_TESTS=1 requires this test" >&2
        exit 1
    fi
    echo "$reason: skipped (BILLIARDS_REQUIRE_DISPLAY_TESTS=1 makes this a failure)" >&2
    exit 77
fi
here=$(dirname "$0")
# shellcheck disable=SC2086 # the namespace's command is split into its words
exec sh "$here/on-accessibility-bus.sh" $isolate /usr/bin/python3 "$here/orca-game.py" "$@"
