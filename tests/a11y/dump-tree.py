#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the game's accessible tree as the desktop's accessibility bus (AT-SPI) shows it to a
screen reader: at the start, and with --pot again after a shot that pots two balls (played
through the bus: a click on the table, the force bar set to 25, Space), then the player settings
dialog. Run by hand, on the bus:
    tests/a11y/on-accessibility-bus.sh sh -c \
        '(cd build/pictures && exec ../ui/billiards) & sleep 2; /usr/bin/python3 tests/a11y/dump-tree.py --pot'
"""
import sys
import time

import pyatspi


def game():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app and app.name == "billiards":
                return app
        time.sleep(0.1)
    sys.exit("the game is not on the accessibility bus")


def describe(node):
    line = f"[{node.getRoleName()}] {node.name!r}"
    if node.description:
        line += f" description={node.description!r}"
    states = node.getState()
    for state in (pyatspi.STATE_FOCUSED, pyatspi.STATE_ENABLED):
        if states.contains(state):
            line += f" {pyatspi.stateToString(state)}"
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            line += f" labelled-by={relation.getTarget(0).name!r}"
    try:
        line += f" value={node.queryValue().currentValue:g}"
    except NotImplementedError:
        pass
    return line


def dump(node, depth=0):
    print("  " * depth + describe(node))
    for child in node:
        if child is not None:
            dump(child, depth + 1)


def find(node, test):
    if test(node):
        return node
    for child in node:
        if child is not None and (found := find(child, test)):
            return found
    return None


app = game()
print("== at the start")
dump(app)
if "--pot" in sys.argv:
    table = find(app, lambda n: n.name == "Стол")
    box = table.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + 500, box.y + 254, "b1c")
    time.sleep(0.5)
    find(app, lambda n: n.getRole() == pyatspi.ROLE_SLIDER).queryValue().currentValue = 25
    time.sleep(0.3)
    pyatspi.Registry.generateKeyboardEvent(0x20, None, pyatspi.KEY_SYM)  # Space
    for _ in range(200):
        time.sleep(0.1)
        if table.description.startswith("Ход"):
            break
    print("== after a shot that potted two balls")
    dump(app)
    # The player settings dialog, opened through its menu item's action.
    find(app, lambda n: n.name == "Настройки игроков").queryAction().doAction(0)
    time.sleep(1)
    print("== the player settings dialog")
    dump(find(app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG))
