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
here=$(dirname "$0")
exec sh "$here/on-accessibility-bus.sh" /usr/bin/python3 "$here/orca-game.py" "$@"
