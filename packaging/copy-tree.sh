# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the packaging checks: copy_tree SOURCE DEST copies the tree SOURCE into the folder
# DEST, without its git folder and its build folders (every folder holding a CMakeCache.txt).
# The folders are passed to tar one a line and taken literally, so that a blank or a bracket in
# a build folder's name is only a name.

copy_tree() {
    (cd "$1" && find . -name CMakeCache.txt -printf '%h\n') |
        tar -C "$1" --exclude=./.git --no-wildcards --exclude-from=- -cf - . | tar -C "$2" -xf -
}
