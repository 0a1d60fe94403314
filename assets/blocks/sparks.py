"""The star game's spark bursts as particle files: one burst in each star colour, a white one, and the longer glitter
that follows each star of a level's sweep."""

from hpassets.svg import circle

STAR_RGB = {"b": (0, 185, 255), "g": (50, 190, 40), "p": (175, 35, 255), "r": (190, 20, 20), "y": (240, 220, 0)}


def _entry(key, value):
    if isinstance(value, str):
        return f"<key>{key}</key><string>{value}</string>"
    if isinstance(value, int):
        return f"<key>{key}</key><integer>{value}</integer>"
    return f"<key>{key}</key><real>{value:g}</real>"


def burst(rgb, count=28, life=0.45, speed=260, size=26, duration=0.12, texture="particles/spark_dot.png"):
    """A short radial burst of small glowing dots in `rgb`, fading as it spreads."""
    r, g, b = (c / 255 for c in rgb)
    values = {
        "maxParticles": count, "duration": duration, "emitterType": 0, "angle": 90, "angleVariance": 180,
        "particleLifespan": life, "particleLifespanVariance": life * 0.35, "speed": speed, "speedVariance": speed * 0.4,
        "gravityx": 0, "gravityy": -420, "startParticleSize": size, "startParticleSizeVariance": size * 0.4,
        "finishParticleSize": size * 0.2, "finishParticleSizeVariance": 0, "sourcePositionVariancex": 10,
        "sourcePositionVariancey": 10, "rotationStart": 0, "rotationStartVariance": 180, "rotationEnd": 0,
        "rotationEndVariance": 360, "blendFuncSource": 770, "blendFuncDestination": 1,
        "textureFileName": texture.split("/")[-1],
    }
    colours = {
        "startColorRed": r, "startColorGreen": g, "startColorBlue": b, "startColorAlpha": 1.0,
        "startColorVarianceRed": 0.1, "startColorVarianceGreen": 0.1, "startColorVarianceBlue": 0.1,
        "startColorVarianceAlpha": 0, "finishColorRed": min(1, r + 0.3), "finishColorGreen": min(1, g + 0.3),
        "finishColorBlue": min(1, b + 0.3), "finishColorAlpha": 0, "finishColorVarianceRed": 0,
        "finishColorVarianceGreen": 0, "finishColorVarianceBlue": 0, "finishColorVarianceAlpha": 0,
    }
    body = "".join(_entry(k, v) for k, v in {**values, **colours}.items())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>' + body + "</dict></plist>\n")


def maker(rgb, **args):
    return lambda lang: burst(rgb, **args)


def spark_dot(doc):
    """The soft white dot every spark is drawn with; the particle files tint it."""
    w = doc.width
    grad = doc.radial([(0, "#FFFFFF", 1), (0.45, "#FFFFFF", 0.85), (1, "#FFFFFF", 0)])
    doc.add(circle(w / 2, w / 2, w / 2, fill=grad))
    return doc
