"""The canvas's pens: 16 palettes of a dark, a middle and a light colour, each spread into 16 shades.

The coloured examples use only these shades, so that every colour in an example is one the player can pick.
"""

ANCHORS = [
    ((107, 10, 1), (241, 21, 3), (254, 173, 167)),
    ((69, 35, 1), (250, 128, 10), (254, 234, 214)),
    ((94, 37, 6), (253, 253, 2), (254, 254, 188)),
    ((35, 83, 6), (100, 235, 18), (216, 250, 194)),
    ((7, 35, 131), (5, 237, 243), (215, 223, 253)),
    ((10, 10, 54), (10, 10, 254), (225, 225, 251)),
    ((66, 1, 66), (254, 1, 254), (254, 235, 254)),
    ((149, 149, 149), (213, 213, 213), (254, 254, 254)),
    ((72, 8, 31), (231, 27, 100), (251, 213, 227)),
    ((66, 22, 22), (128, 42, 42), (245, 223, 223)),
    ((57, 50, 9), (219, 194, 41), (250, 247, 226)),
    ((28, 52, 30), (69, 156, 75), (197, 224, 200)),
    ((24, 68, 75), (58, 162, 180), (194, 228, 235)),
    ((15, 15, 55), (52, 52, 156), (208, 208, 238)),
    ((61, 17, 79), (151, 40, 193), (230, 197, 243)),
    ((38, 47, 48), (92, 92, 92), (196, 196, 196)),
]


def _shades(dark, middle, light):
    step1 = [int((m - d) * 0.125) for d, m in zip(dark, middle)]
    step2 = [int((l - m) * 0.125) for m, l in zip(middle, light)]
    out = []
    for s in range(16):
        if s < 7:
            out.append(tuple(d + s * k for d, k in zip(dark, step1)))
        elif s == 7:
            out.append(tuple(middle))
        else:
            out.append(tuple(m + (s - 7) * k for m, k in zip(middle, step2)))
    return out


SHADES = [c for anchors in ANCHORS for c in _shades(*anchors)]
_cache = {}


def nearest(rgb):
    """The shade closest to a colour, by a weighting that follows the eye; white stays white."""
    key = bytes(rgb)
    if key == b"\xff\xff\xff":
        return key
    if key not in _cache:
        r, g, b = key

        def distance(c):
            dr, dg, db = c[0] - r, c[1] - g, c[2] - b
            mean = (c[0] + r) / 2
            return (2 + mean / 256) * dr * dr + 4 * dg * dg + (2 + (255 - mean) / 256) * db * db

        _cache[key] = bytes(min(SHADES, key=distance))
    return _cache[key]
