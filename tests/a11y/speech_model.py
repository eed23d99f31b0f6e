# SPDX-FileCopyrightText: 2026 The Billiards developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a player hears, in time, from Orca's debug log: each line Orca speaks is timed with
espeak-ng's Russian voice (its length as the voice says it) and queued as Orca does with the
speech server: a line waits for the one before to end, and a key press drops what is speaking
and all that waits. From that, for each piece of news, how late it starts after Orca got it,
and whether a key dropped it first.
    speech_model.py ORCA_DEBUG_LOG    prints the table
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import wave

SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?: |\{)")
STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ")
KEY_PRESS = "KEYBOARD_EVENT:  type=ATSPI_KEY_PRESSED_EVENT"

# The kinds of news, by the words that start a sentence of it (the table's old description
# included, which said the striker and the turn too; the winner window's own text, read after
# the news, is not counted).
KINDS = [
    ("new game", re.compile(r"^Новая игра\.")),
    ("strike", re.compile(r"^(Удар|Шары катятся, бил)")),
    ("pot", re.compile(r"^Шар \d+ (забит|в лузе)")),
    ("cue ball lost", re.compile(r"^Биток в лузе")),
    ("winner", re.compile(r"^(Игра окончена|Ничья|Победил .*, счёт)")),
    ("turn", re.compile(r"^(Ход |Игрок .* бьёт ещё раз|Снова игрок)")),
]
SENTENCE_END = re.compile(r"(?<=[.!])\s+")


def seconds(match):
    return int(match.group(1)) * 3600 + int(match.group(2)) * 60 + float(match.group(3))


_lengths = {}


def length(text):
    """How long espeak-ng's Russian voice takes to say the text, in seconds."""
    text = text.strip()
    if not text:
        return 0.0
    if text not in _lengths:
        with tempfile.NamedTemporaryFile(suffix=".wav") as out:
            subprocess.run(["espeak-ng", "-v", "ru", "-w", out.name, "--", text], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            with wave.open(out.name) as w:
                _lengths[text] = w.getnframes() / w.getframerate()
    return _lengths[text]


def read(log_text):
    """The lines spoken, (time, text), and the key presses, times, in the log's order."""
    said, keys = [], []
    key_pending = False
    for line in log_text.splitlines():
        if line.startswith(KEY_PRESS):
            key_pending = True
            continue
        stamp = STAMP.match(line)
        if not stamp:
            continue
        if key_pending:  # the key's own lines carry no time: the next line's is as near
            keys.append(seconds(stamp))
            key_pending = False
        speech = SPEECH.match(line)
        if speech:
            said.append((seconds(speech), speech.group(4)))
    return said, keys


def play(said, keys):
    """Each line as heard: (time, text, start, end, cut), cut the time a key dropped it, or
    None when it was said to its end."""
    events = [(t, 1, text) for t, text in said] + [(t, 0, None) for t in keys]
    events.sort(key=lambda e: (e[0], e[1]))  # a key at the same moment comes first
    heard, waiting = [], []
    free = float("-inf")
    for t, is_line, text in events:
        if not is_line:
            for u in waiting:
                if u[3] > t:
                    u[4] = t
            waiting = []
            free = t
            continue
        start = max(t, free)
        u = [t, text, start, start + length(text), None]
        free = u[3]
        waiting.append(u)
        heard.append(u)
    return heard


def busy_until(log_text):
    """When the speech heard so far ends."""
    heard = play(*read(log_text))
    ends = [u[4] if u[4] is not None else u[3] for u in heard]
    return max(ends, default=float("-inf"))


def news(heard):
    """Each piece of news: (kind, text, lateness, dropped)."""
    pieces = []
    for t, text, start, end, cut in heard:
        words = re.sub(r"^notification ", "", text)
        prefix = text[: len(text) - len(words)]
        for sentence in SENTENCE_END.split(words):
            kind = next((k for k, pattern in KINDS if pattern.search(sentence)), None)
            if kind:
                begins = start + length(prefix) if prefix else start
                pieces.append((kind, sentence, begins - t,
                               cut is not None and cut < begins + length(sentence)))
            prefix += sentence + " "
    return pieces


def table(pieces):
    rows = ["kind           | pieces | lateness median | worst | dropped"]
    for kind, _ in KINDS:
        of = [p for p in pieces if p[0] == kind]
        if not of:
            continue
        late = [p[2] for p in of]
        rows.append(f"{kind:14} | {len(of):6} | {statistics.median(late):13.1f} s | "
                    f"{max(late):3.1f} s | {sum(p[3] for p in of)}")
    rows.append(f"all news       | {len(pieces):6} | "
                f"{statistics.median([p[2] for p in pieces]) if pieces else 0:13.1f} s | "
                f"{max([p[2] for p in pieces], default=0):3.1f} s | "
                f"{sum(p[3] for p in pieces)}")
    return "\n".join(rows)


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8", errors="replace") as f:
        print(table(news(play(*read(f.read())))))
