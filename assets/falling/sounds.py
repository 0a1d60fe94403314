"""The falling-piece games' own sound, in the app's one key."""

from hpassets import synth
from hpassets.synth import freq


def slide():
    """A block slipping down into a lower column: a short falling pair of soft plucks."""
    return synth.normalise(synth.mix(synth.tone(freq("A5"), 0.1, "pluck", gain=0.5, release=0.05),
                                     synth.tone(freq("E5"), 0.14, "pluck", gain=0.4, release=0.06), at=[0, 0.07]),
                           0.4)
