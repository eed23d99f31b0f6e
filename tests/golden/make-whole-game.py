#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes whole-game.trace: player 1 against the computer, from the break to the end.

Player 1 aims like a person would: at the spot behind an object ball from which the cue ball
sends it into the nearest pocket. Run it from a folder holding the pictures:
    cd build/pictures && ../../tests/golden/make-whole-game.py ../tools/trace/billiards-trace
"""
import json
import math
import subprocess
import sys

POCKETS = [(30, 30), (30, 490), (400, 20), (400, 500), (770, 30), (770, 490)]

tool = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
commands = ["name 1 Anna", "name 2 Computer", "computer on", "force 25", "key space", "run"]


def send(line):
    tool.stdin.write(line + "\n")
    tool.stdin.flush()


def state():
    send("state")
    while True:
        event = json.loads(tool.stdout.readline())
        if event["event"] == "state":
            return event


for line in commands:
    send(line)
shot = 0
while True:
    s = state()
    if s["phase"] == "gameover" or shot > 500:
        break
    balls = s["balls"]
    left = [b for b in balls[1:] if 0 < b[0] < 800 and 0 < b[1] < 520]
    tx, ty = left[shot % len(left)][:2]
    px, py = min(POCKETS, key=lambda p: math.dist(p, (tx, ty)))
    d = math.dist((px, py), (tx, ty))
    gx = round(tx - 24 * (px - tx) / d)
    gy = round(ty - 24 * (py - ty) / d)
    if gx == balls[0][0]:
        gx += 1
    shot_commands = [f"press {gx} {gy}", f"force {8 + shot % 18}", "key space", "run"]
    for line in shot_commands:
        send(line)
    commands += shot_commands
    shot += 1
commands.append("state")
send("key escape")
with open("whole-game.trace", "w") as out:
    out.write("# Player 1 against the computer, from the break to the winner window.\n")
    out.write("\n".join(commands) + "\n")
print(f"{shot} shots by player 1, phase {s['phase']}, score {s['score']}")
