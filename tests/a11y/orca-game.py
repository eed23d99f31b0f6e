#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game against the computer from the keys alone with the desktop's screen reader
(Orca) listening, and checks what it says: the start, a pot, a passed turn and the winner, and
that each piece of news starts in time as a voice says it (speech_model.py, from Orca's log),
for a player who waits for the speech to end before the keys.
Orca runs in a home of its own, its debug log recording every line it speaks (no speech
server is needed for that). The player's keys come from the key_game tool, which played the
same game headless: the real program plays the same bits.
Run on the bus (tests/a11y/orca-game.sh does):
    orca-game.py PROGRAM PICTURES_DIR KEY_GAME SPOKEN_OUT
"""
import atexit
import ctypes
import datetime
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import speech_model  # noqa: E402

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


def log_text():
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def spoken():
    return re.findall(r"SPEECH OUTPUT: '(.*?)'(?: |\{)", log_text())


def clock():
    # The time of day, as Orca stamps its log.
    now = datetime.datetime.now()
    return now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6


def listen():
    # As a blind player does before the keys: until the speech heard so far has ended.
    end = time.time() + 60
    while time.time() < end and speech_model.busy_until(log_text()) + 0.3 > clock():
        time.sleep(0.2)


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
    # Whose turn and the score: the news bar's name.
    for app in pyatspi.Registry.getDesktop(0):
        if app and app.name == "billiards":
            stack = [app]
            while stack:
                node = stack.pop()
                if node.getRole() == pyatspi.ROLE_STATUS_BAR:
                    return node.name
                stack.extend(c for c in node if c is not None)
    return ""


keys = subprocess.run([key_game], check=True, capture_output=True, text=True).stdout.splitlines()
shots = [line.split() for line in keys if line and not line.startswith("#")]

# Another Orca of this user, which would keep this one from starting, is out of sight:
# orca-game.sh plays in a process namespace of its own. Orca's log is written a line at a time,
# so that the player can listen as it goes.
LINE_BUFFERED = """
import builtins, runpy, sys
_open = builtins.open
def lined(file, mode="r", *args, **kwargs):
    if file == sys.argv[-1].split("=", 1)[1] and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)
builtins.open = lined
sys.argv = sys.argv[1:]
runpy.run_path(sys.argv[0], run_name="__main__")
"""
orca_output = open(home + "/orca.out", "w")
orca = subprocess.Popen(["/usr/bin/python3", "-c", LINE_BUFFERED, shutil.which("orca"), "-u",
                         home + "/prefs", "--debug-file=" + log], env=env,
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
    listen()

    # The computer as player 2, in the players' dialog, from the keys: F10 opens the game menu,
    # its second item the dialog, whose focus is on its button; Shift+Tab goes to the box.
    for key in ("F10", "Down", "Down", "Return"):
        press(key, 0.5)
    for key in ("shift+Tab", "space", "Tab", "space"):
        press(key, 0.5)
    listen()

    mine = lambda: table_description().startswith("Ход игрока Player1")
    for shot in shots:
        wait_for(mine, 240, "the player's turn")
        time.sleep(0.5)
        listen()  # to whose turn it is, and what came before
        for key in shot:
            press(key)
        wait_for(lambda: not mine(), 30, "the shot")
    wait_for(lambda: table_description().startswith("Игра окончена"), 240, "the game's end")
    time.sleep(2)  # for the screen reader to tell it
    listen()
finally:
    if game:
        game.terminate()
    orca.terminate()  # it writes the rest of its log as it ends
    try:
        orca.wait(timeout=30)
    except subprocess.TimeoutExpired:
        orca.kill()

shutil.copy(log, os.path.join(os.path.dirname(spoken_out) or ".", "orca-debug.log"))
said = spoken()
with open(spoken_out, "w", encoding="utf-8") as out:
    out.write("\n".join(said) + "\n")
heard = speech_model.play(*speech_model.read(log_text()))
pieces = speech_model.news(heard)
model = speech_model.table(pieces)
with open(os.path.join(os.path.dirname(spoken_out) or ".", "orca-model.txt"), "w",
          encoding="utf-8") as out:
    out.write(model + "\n")
print(model)
checks = {
    "the start": r"^Ход игрока Player 1\. Клавиши: F1\. ",
    "the computer": r"^Компьютер — игрок Player2\.",
    "a pot": r"(^|\. )Шар \d+ в лузе\.",
    "the computer's shot": r"(^|\. )Удар компьютера\.",
    "the score": r"(^|\. )Ход игрока Player1\. Счёт \d+:\d+\.",
    "the winner": r"(^|\. )(Победил (игрок Player[12]|компьютер)|Ничья), счёт \d+:\d+\. "
                  r"Новая игра: ",
}
missing = [what for what, pattern in checks.items() if not any(re.search(pattern, s) for s in said)]
if missing:
    fail("not said: " + ", ".join(missing))
# Every pot, not only one: as many as the final score counts.
pots = sum(len(re.findall(r"(?:^|\. )Шар \d+ в лузе", s)) for s in said)
final = re.search(r"(?:Победил [^,]*|Ничья), счёт (\d+):(\d+)\.", "\n".join(said))
if final and pots != int(final.group(1)) + int(final.group(2)):
    fail(f"{pots} pots said, the score counts {int(final.group(1)) + int(final.group(2))}")
# A piece of news starts within 2 s of its event as a rule; a turn told right after a pot, both
# behind what Orca says of a strike from the force bar ("space", then the table taking the
# keys: 1.7 s), comes at 2.1 s: the bound leaves it that room.
LATEST = 2.5
late = [p for p in pieces if p[2] > LATEST]
if late:
    fail(f"news later than {LATEST} s: " + "; ".join(f"{p[1]!r} {p[2]:.1f} s" for p in late))
print(f"{len(said)} lines said, {len(shots)} shots from the keys; written to {spoken_out}")
