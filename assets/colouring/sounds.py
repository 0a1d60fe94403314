"""The colouring book's click: a soft wooden tap in the app's key."""

from hpassets import synth
from hpassets.synth import freq


def touch():
    return synth.normalise(synth.mix(synth.tone(freq("E5"), 0.09, "blip", gain=0.5, release=0.04),
                                     synth.tone(freq("E6"), 0.05, "blip", gain=0.12, release=0.03)), 0.4)
