#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game against the computer from the keys alone with the desktop's screen reader
(Orca) listening, and checks what it says: the start, a pot, a passed turn and the winner.
Orca runs in a home of its own, its debug log recording every line it speaks (no speech
server is needed for that). The player's keys come from the key_game tool, which played the
same game headless: the real program plays the same bits.
Run on the bus (tests/a11y/orca-game.sh does):
    orca-game.py PROGRAM PICTURES_DIR KEY_GAME SPOKEN_OUT
"""
import atexit
import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

program, pictures, key_game, spoken_out = sys.argv[1:5]
home = tempfile.mkdtemp(prefix="billiards-orca-")
# Orca's home goes at the end, whatever the outcome: what it said is kept in spoken_out.
atexit.register(shutil.rmtree, home, ignore_errors=True)
log = os.path.join(home, "orca.log")
# A runtime folder of its own too: there the speech server, which is not needed, fails to start
# at once rather than after a long wait.
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config",
           XDG_DATA_HOME=home + "/data", XDG_CACHE_HOME=home + "/cache",
           XDG_RUNTIME_DIR=home + "/run")
os.mkdir(home + "/run", 0o700)

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
display = x11.XOpenDisplay(None)
KEYSYMS = {"Page_Down": 0xff56, "Page_Up": 0xff55, "Left": 0xff51, "Right": 0xff53,
           "Up": 0xff52, "Down": 0xff54, "Tab": 0xff09, "End": 0xff57, "Home": 0xff50,
           "space": 0x20, "Return": 0xff0d, "F10": 0xffc7, "Shift_L": 0xffe1}


def code(name):
    return x11.XKeysymToKeycode(display, KEYSYMS[name])


def press(key, pause=0.12):
    shift = key.startswith("shift+")
    if shift:
        key = key[len("shift+"):]
        pyatspi.Registry.generateKeyboardEvent(code("Shift_L"), None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(code(key), None, pyatspi.KEY_PRESSRELEASE)
    if shift:
        pyatspi.Registry.generateKeyboardEvent(code("Shift_L"), None, pyatspi.KEY_RELEASE)
    time.sleep(pause)


def spoken():
    # Orca writes its log through a buffer: whole once it has ended.
    with open(log, encoding="utf-8", errors="replace") as f:
        return re.findall(r"SPEECH OUTPUT: '(.*?)'(?: |\{)", f.read())


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def wait_for(test, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        if test():
            return
        time.sleep(0.1)
    fail(f"waited in vain for {what}: the table says {table_description()!r}")


def table_description():
    for app in pyatspi.Registry.getDesktop(0):
        if app and app.name == "billiards":
            stack = [app]
            while stack:
                node = stack.pop()
                if node.getRole() == pyatspi.ROLE_IMAGE and node.name == "Бильярдный стол":
                    return node.description
                stack.extend(c for c in node if c is not None)
    return ""


keys = subprocess.run([key_game], check=True, capture_output=True, text=True).stdout.splitlines()
shots = [line.split() for line in keys if line and not line.startswith("#")]

# Another Orca of this user, which would keep this one from starting, is out of sight:
# orca-game.sh plays in a process namespace of its own.
orca_output = open(home + "/orca.out", "w")
orca = subprocess.Popen(["orca", "-u", home + "/prefs", "--debug-file=" + log], env=env,
                        stdout=orca_output, stderr=subprocess.STDOUT)
game = None
try:
    time.sleep(4)  # for the screen reader to start: it tells nothing on the bus when it has
    if orca.poll() is not None:
        fail("the screen reader did not start: " + open(home + "/orca.out").read())
    game = subprocess.Popen([program], cwd=pictures, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    wait_for(lambda: table_description().startswith("Ход игрока"), 30, "the game")
    time.sleep(1)  # for the screen reader to tell the start

    # The computer as player 2, in the players' dialog, from the keys: F10 opens the game menu,
    # its second item the dialog, whose focus is on its button; Shift+Tab goes to the box.
    for key in ("F10", "Down", "Down", "Return"):
        press(key, 0.5)
    for key in ("shift+Tab", "space", "Tab", "space"):
        press(key, 0.5)

    mine = lambda: table_description().startswith("Ход игрока Player1")
    for shot in shots:
        wait_for(mine, 240, "the player's turn")
        time.sleep(1.5)  # as a player listens to whose turn it is before the keys
        for key in shot:
            press(key)
        wait_for(lambda: not mine(), 30, "the shot")
    wait_for(lambda: table_description().startswith("Игра окончена"), 240, "the game's end")
    time.sleep(2)  # for the screen reader to tell it
finally:
    if game:
        game.terminate()
    orca.terminate()  # it writes the rest of its log as it ends
    try:
        orca.wait(timeout=30)
    except subprocess.TimeoutExpired:
        orca.kill()

said = spoken()
with open(spoken_out, "w", encoding="utf-8") as out:
    out.write("\n".join(said) + "\n")
checks = {
    "the start": r"^notification Новая игра\. Ход игрока Player 1\. Счёт: Player 1 — 0, "
                 r"Player 2 — 0\. Стрелки",
    "a pot": r"^notification Шар \d+ забит\. Счёт: ",
    "a passed turn": r"^notification Ход игрока Player2\. Счёт: ",
    "the computer's shot": r"^notification Удар игрока Player2, сила \d+\.",
    "the winner": r"^notification .*Игра окончена: (победил игрок Player[12]|ничья)\. Счёт: ",
}
missing = [what for what, pattern in checks.items() if not any(re.search(pattern, s) for s in said)]
if missing:
    fail("not said: " + ", ".join(missing))
# Every pot, not only one: as many as the final score counts.
pots = [s for s in said if re.search(r"^notification Шар \d+ забит\. ", s)]
final = re.search(r"Игра окончена: .*Счёт: Player1 — (\d+), Player2 — (\d+)\.", "\n".join(said))
if final and len(pots) != int(final.group(1)) + int(final.group(2)):
    fail(f"{len(pots)} pots said, the score counts {int(final.group(1)) + int(final.group(2))}")
print(f"{len(said)} lines said, {len(shots)} shots from the keys; written to {spoken_out}")
