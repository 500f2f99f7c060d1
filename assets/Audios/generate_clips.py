#!/usr/bin/env python3
"""Synthesises Drelmoor's sound clips into this folder (mono 16-bit WAV, 22050 Hz).

Every clip is ours, made from tones, noise and envelopes here; run it again after changing a
recipe. The output is deterministic (fixed noise seed), so the files only change with the code.
"""

import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
rng = random.Random(20240517)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def env(i, n, attack=0.005, release=0.05):
    """Linear attack, exponential-ish release to zero at the end."""
    t = i / RATE
    total = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (total - t) / release) if release > 0 else 1.0
    return a * max(0.0, r)


def tone(freq, seconds, vol=0.5, shape="sine", decay=0.0, attack=0.005, release=0.05, slide=0.0):
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1 + slide * t / seconds)
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            s = math.sin(phase)
        elif shape == "square":
            s = 0.6 if math.sin(phase) >= 0 else -0.6
        elif shape == "tri":
            s = 2 / math.pi * math.asin(math.sin(phase))
        else:  # soft saw
            s = 0.7 * (((phase / (2 * math.pi)) % 1.0) * 2 - 1)
        d = math.exp(-decay * t) if decay else 1.0
        out.append(vol * s * d * env(i, n, attack, release))
    return out


def noise(seconds, vol=0.5, decay=8.0, lowpass=0.2, attack=0.002, release=0.03):
    n = int(seconds * RATE)
    out, y = [], 0.0
    for i in range(n):
        t = i / RATE
        y += lowpass * (rng.uniform(-1, 1) - y)
        out.append(vol * y * math.exp(-decay * t) * env(i, n, attack, release))
    return out


def mix(*tracks, at=None):
    at = at or [0.0] * len(tracks)
    n = max(int(o * RATE) + len(t) for t, o in zip(tracks, at))
    out = [0.0] * n
    for t, o in zip(tracks, at):
        start = int(o * RATE)
        for i, s in enumerate(t):
            out[start + i] += s
    return out


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    gain = min(1.0, 0.9 / peak)
    with wave.open(os.path.join(HERE, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * gain)) * 32767))
                               for s in samples))


def note(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 440.0 * 2 ** (semis / 12)


def melody(notes, beat, vol=0.25, shape="tri", bass=None):
    """A loop: `notes` as (name or None, beats); `bass` likewise, played under it."""
    lead = []
    for n, beats in notes:
        d = beats * beat
        lead += tone(note(n), d, vol, shape, decay=2.5, release=0.04) if n else silence(d)
    if bass:
        low = []
        for n, beats in bass:
            d = beats * beat
            low += tone(note(n), d, vol * 0.8, "sine", decay=1.5, release=0.05) if n else silence(d)
        lead = mix(lead, low)
    return lead


def main():
    # Button clicks: a short bright tick with a little body.
    write("clicknormal", mix(tone(1800, 0.03, 0.5, "square", decay=80, release=0.01),
                             tone(600, 0.06, 0.4, "sine", decay=50)))
    write("click", mix(tone(1200, 0.04, 0.5, "square", decay=70, release=0.01)))
    # Digging: a crunch of earth.
    write("digGround", mix(noise(0.18, 0.9, decay=18, lowpass=0.15),
                           tone(110, 0.12, 0.5, "sine", decay=30, slide=-0.4)))
    # The opening hole: a drill whirring for a while.
    drill = []
    for i in range(int(2.5 * RATE)):
        t = i / RATE
        wobble = 1 + 0.05 * math.sin(2 * math.pi * 7 * t)
        drill.append(0.25 * math.sin(2 * math.pi * 95 * wobble * t) +
                     0.12 * (((130 * wobble * t) % 1.0) * 2 - 1))
    n = len(drill)
    drill = [s * env(i, n, 0.08, 0.3) for i, s in enumerate(drill)]
    write("digHole", mix(drill, noise(2.5, 0.25, decay=0.3, lowpass=0.3, release=0.3)))
    # Tapping the boss stone: a hard knock.
    write("digMenual", mix(noise(0.12, 0.9, decay=30, lowpass=0.5),
                           tone(220, 0.15, 0.6, "tri", decay=25, slide=-0.3)))
    # Picking up a find: a bright two-note chime.
    write("digMenual1", mix(tone(note("E6"), 0.18, 0.4, "sine", decay=12),
                            tone(note("B6"), 0.3, 0.4, "sine", decay=10), at=[0, 0.07]))
    # Counting a find on the result screen: a coin.
    write("lastGold", mix(tone(note("B5"), 0.08, 0.4, "square", decay=20),
                          tone(note("E6"), 0.25, 0.4, "square", decay=14), at=[0, 0.06]))
    write("goldStart", mix(tone(note("E6"), 0.25, 0.4, "square", decay=14),
                           tone(note("B5"), 0.08, 0.4, "square", decay=20), at=[0, 0.1]))
    # An explosive: a low boom with a noisy tail.
    write("TNT", mix(noise(0.9, 1.0, decay=4, lowpass=0.08),
                     tone(60, 0.6, 0.9, "sine", decay=6, slide=-0.5)))
    # The finish screen: a rising fanfare.
    fan = [note(x) for x in ("C5", "E5", "G5", "C6")]
    write("showfinish", mix(*[tone(f, 0.5 - 0.08 * k, 0.35, "tri", decay=4) for k, f in
                              enumerate(fan)], at=[0, 0.1, 0.2, 0.3]))
    # Music loops.
    beat = 60 / 120
    tune = [("C5", 1), ("E5", 1), ("G5", 1), ("E5", 1), ("F5", 1), ("A5", 1), ("G5", 2),
            ("E5", 1), ("D5", 1), ("C5", 1), ("D5", 1), ("E5", 2), (None, 1), ("G4", 1)]
    low = [("C3", 4), ("F3", 4), ("C3", 2), ("G3", 2), ("C3", 4)]
    write("BGM", melody(tune, beat, 0.22, "tri", low))
    beat = 60 / 150
    boss = [("A4", 0.5), ("A4", 0.5), ("C5", 1), ("A4", 0.5), ("E5", 0.5), ("D5", 1)] * 2 + \
           [("F5", 1), ("E5", 1), ("D5", 1), ("C5", 1), ("B4", 2), ("E4", 2)]
    low = [("A2", 2), ("A2", 2), ("A2", 2), ("A2", 2), ("F2", 2), ("G2", 2), ("E2", 4)]
    write("bosstime", melody(boss, beat, 0.2, "square", low))


if __name__ == "__main__":
    main()
