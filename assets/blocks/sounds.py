"""The star game's sounds, in the app's one key."""

from hpassets import synth
from hpassets.synth import freq


def tip():
    return synth.normalise(synth.mix(synth.tone(freq("G5"), 0.25, "bell", gain=0.4, release=0.1),
                                     synth.tone(freq("C6"), 0.3, "bell", gain=0.3, release=0.12), at=[0, 0.06]), 0.4)


def destroy():
    """A group popped: a bright pluck over a soft brush."""
    return synth.normalise(synth.mix(synth.tone(freq("E5"), 0.18, "pluck", release=0.06),
                                     synth.noise(0.16, gain=0.25, seed=3)), 0.45)


def broken():
    return synth.normalise(synth.mix(synth.tone(freq("C4"), 0.25, "pluck", release=0.1),
                                     synth.noise(0.22, gain=0.35, seed=5, low=0.3)), 0.45)


def win():
    notes = ["C5", "E5", "G5", "E5", "C6"]
    parts = [synth.tone(freq(n), 0.4, "bell", gain=0.35, release=0.15) for n in notes]
    return synth.normalise(synth.mix(*parts, at=[0, 0.1, 0.2, 0.3, 0.42]), 0.45)


def stage_clear():
    notes = ["G4", "C5", "E5", "G5", "C6", "G5", "C6"]
    parts = [synth.tone(freq(n), 0.5, "bell", gain=0.35, release=0.2) for n in notes]
    return synth.normalise(synth.mix(*parts, at=[0, 0.12, 0.24, 0.36, 0.48, 0.66, 0.78]), 0.45)


def game_over():
    notes = ["E4", "D4", "C4", "G3"]
    parts = [synth.tone(freq(n), 0.7, "bell", gain=0.35, release=0.35) for n in notes]
    return synth.normalise(synth.mix(*parts, at=[0, 0.25, 0.5, 0.8]), 0.4)
