"""The circle shooters' sounds: light and quick, in the app's one key."""

from hpassets import synth
from hpassets.synth import freq


def shoot():
    """A ball strikes home: a short high tick."""
    return synth.normalise(synth.mix(synth.tone(freq("A5"), 0.08, "blip", release=0.03),
                                     synth.tone(freq("E6"), 0.05, "blip", gain=0.2, release=0.02)), 0.4)


def click():
    return synth.normalise(synth.tone(freq("D5"), 0.07, "blip", gain=0.5, release=0.03), 0.35)


def fail():
    parts = [synth.tone(freq(n), 0.45, "pluck", gain=0.4, release=0.2) for n in ("E4", "D4", "C4")]
    return synth.normalise(synth.mix(*parts, at=[0, 0.16, 0.32]), 0.4)


def success():
    parts = [synth.tone(freq(n), 0.35, "bell", gain=0.35, release=0.14) for n in ("C5", "D5", "E5", "G5", "C6")]
    return synth.normalise(synth.mix(*parts, at=[0, 0.08, 0.16, 0.24, 0.34]), 0.45)


def music():
    """An airy 12-second loop: bell arpeggios over a soft pad."""
    events = []
    pattern = ["C5", "E5", "G5", "E5", "A4", "C5", "E5", "C5", "F4", "A4", "C5", "A4", "G4", "B4", "D5", "B4"]
    for bar in range(2):
        for i, note in enumerate(pattern):
            events.append((bar * 6.0 + i * 0.375, synth.tone(freq(note), 0.8, "bell", gain=0.16, release=0.3)))
    for k, chord in enumerate([["C3", "G3"], ["A2", "E3"], ["F2", "C3"], ["G2", "D3"]]):
        for n in chord:
            events.append((k * 3.0, synth.tone(freq(n), 3.5, "pad", gain=0.1, attack=0.5, release=1.0)))
    return synth.normalise(synth.loop(12.0, events), 0.4)
