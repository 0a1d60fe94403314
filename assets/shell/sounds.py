"""The shell's sounds, all in C major pentatonic so that any two agree."""

from hpassets import synth
from hpassets.synth import freq


def move():
    """A piece set down: one soft wooden knock."""
    return synth.normalise(synth.mix(synth.tone(freq("G4"), 0.16, "pluck", release=0.06),
                                     synth.tone(freq("G5"), 0.10, "blip", gain=0.2, release=0.05)), 0.45)


def clean():
    """Lines cleared: a quick rising run of four notes."""
    notes = ["C5", "E5", "G5", "C6"]
    parts = [synth.tone(freq(n), 0.34, "bell", gain=0.4, release=0.12) for n in notes]
    return synth.normalise(synth.mix(*parts, at=[i * 0.07 for i in range(4)]), 0.5)


def game_over():
    """The game ends: a gentle falling phrase, not a buzzer."""
    notes = ["G4", "E4", "D4", "C4"]
    parts = [synth.tone(freq(n), 0.6, "bell", gain=0.4, release=0.3) for n in notes]
    return synth.normalise(synth.mix(*parts, at=[0, 0.22, 0.44, 0.7]), 0.45)


def music():
    """A calm 16-second loop: a soft pad under a marimba tune; the tail of each bar folds back onto the start."""
    beat = 0.5
    tune = ["E5", "G5", "A5", "G5", "E5", "D5", "C5", "D5", "E5", "G5", "C6", "A5", "G5", "E5", "D5", None,
            "C5", "D5", "E5", "G5", "A5", "G5", "E5", "C5", "D5", "E5", "G5", "E5", "D5", "C5", "D5", None]
    events = []
    for i, note in enumerate(tune):
        if note:
            events.append((i * beat, synth.tone(freq(note), 0.9, "pluck", gain=0.30, release=0.3)))
    chords = [["C3", "G3", "E4"], ["A2", "E3", "C4"], ["F2", "C3", "A3"], ["G2", "D3", "B3"]]
    for k, chord in enumerate(chords):
        for n in chord:
            events.append((k * 4.0, synth.tone(freq(n), 4.6, "pad", gain=0.10, attack=0.6, release=1.2)))
    for i in range(32):
        events.append((i * beat, synth.tone(freq("C2") if i % 8 == 0 else freq("G2"), 0.3, "blip", gain=0.08)))
    return synth.normalise(synth.loop(16.0, events), 0.42)
