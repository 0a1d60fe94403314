"""A small synthesiser: soft plucked and bell tones in one key, written as 16-bit mono PCM.

Every sound fades in over a few milliseconds and out to silence, so nothing clicks at either end. Loops are rendered
twice over and their tail folded back onto the start, so the last sample leads into the first without a seam.
"""

import math
import random
import struct
import wave

RATE = 44100

# Everything is in C major pentatonic, so any two sounds that overlap agree.
_NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(name):
    """'A4' -> 440.0; sharps are written 'C#5'."""
    letter, rest = name[0], name[1:]
    semis = _NOTE[letter]
    if rest.startswith("#"):
        semis, rest = semis + 1, rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave + 1) - 69) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(n, attack, release):
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    out = []
    for i in range(n):
        g = 1.0
        if i < a:
            g = 0.5 - 0.5 * math.cos(math.pi * i / a)
        if i >= n - r:
            g *= 0.5 + 0.5 * math.cos(math.pi * (i - (n - r)) / r)
        out.append(g)
    return out


def tone(f, seconds, kind="pluck", gain=0.5, attack=0.004, release=None, bend=0.0):
    """One note; 'pluck' decays fast like a marimba, 'bell' rings with a soft overtone, 'pad' swells slowly."""
    n = int(seconds * RATE)
    release = release if release is not None else min(0.05, seconds / 3)
    env = envelope(n, attack, release)
    out, phase = [], 0.0
    decay = {"pluck": 9.0, "bell": 3.5, "pad": 0.4, "blip": 14.0}[kind]
    for i in range(n):
        t = i / RATE
        ff = f * (1 + bend * t / seconds)
        phase += 2 * math.pi * ff / RATE
        if kind == "pad":
            s = math.sin(phase) * 0.7 + math.sin(2 * phase) * 0.12 + math.sin(phase * 1.003) * 0.25
        elif kind == "bell":
            s = math.sin(phase) + 0.3 * math.sin(2.76 * phase) * math.exp(-t * 6) + 0.12 * math.sin(5.4 * phase) * math.exp(-t * 12)
        else:
            s = math.sin(phase) + 0.18 * math.sin(3 * phase) * math.exp(-t * 20)
        out.append(s * math.exp(-t * decay) * env[i] * gain)
    return out


def noise(seconds, gain=0.2, seed=1, low=0.15):
    """Soft filtered noise (a brush or whoosh), shaped like a tone."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, seconds * 0.3, seconds * 0.6)
    out, y = [], 0.0
    for i in range(n):
        y += low * (rng.uniform(-1, 1) - y)
        out.append(y * env[i] * gain)
    return out


def mix(*tracks, at=None):
    """Lays tracks over one another; `at` gives each one's start in seconds."""
    at = at or [0.0] * len(tracks)
    length = max(int(a * RATE) + len(t) for t, a in zip(tracks, at))
    out = [0.0] * length
    for t, a in zip(tracks, at):
        o = int(a * RATE)
        for i, s in enumerate(t):
            out[o + i] += s
    return out


def loop(length_seconds, events):
    """A seamless loop of exactly length_seconds: `events` is a list of (start seconds, samples)."""
    n = int(length_seconds * RATE)
    out = [0.0] * n
    for start, samples in events:
        o = int(start * RATE)
        for i, s in enumerate(samples):
            out[(o + i) % n] += s
    return out


def normalise(samples, peak=0.5):
    top = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / top for s in samples]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def read_wav(path):
    with wave.open(path, "rb") as w:
        frames = w.readframes(w.getnframes())
        return [v / 32767 for (v,) in struct.iter_unpack("<h", frames)]
