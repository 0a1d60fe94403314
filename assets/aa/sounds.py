"""The circle shooters' sounds and their light, looping tune."""

from hpassets import synth
from hpassets.synth import freq


def shoot():
    return synth.normalise(synth.mix(synth.tone(freq("A5"), 0.12, "pluck", release=0.05),
                                     synth.noise(0.06, gain=0.15, seed=7)), 0.4)


def fail():
    notes = ["E4", "C4", "A3"]
    parts = [synth.tone(freq(n), 0.35, "bell", gain=0.35, release=0.2) for n in notes]
    return synth.normalise(synth.mix(*parts, at=[0, 0.15, 0.3]), 0.4)


def success():
    notes = ["C5", "E5", "G5", "C6"]
    parts = [synth.tone(freq(n), 0.35, "bell", gain=0.35, release=0.15) for n in notes]
    return synth.normalise(synth.mix(*parts, at=[0, 0.09, 0.18, 0.3]), 0.45)


def click():
    return synth.normalise(synth.tone(freq("E6"), 0.06, "pluck", release=0.03), 0.35)


def music():
    """Eight bars of a calm arpeggio that loop cleanly."""
    line = ["C5", "E5", "G5", "E5", "A4", "C5", "E5", "C5", "F4", "A4", "C5", "A4", "G4", "B4", "D5", "B4"]
    step = 0.3
    parts = [synth.tone(freq(n), step * 1.6, "bell", gain=0.25, release=0.3) for n in line * 2]
    return synth.normalise(synth.mix(*parts, at=[i * step for i in range(len(line) * 2)]), 0.3)
