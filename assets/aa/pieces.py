"""The circle shooters' airy mood: flat shapes in the seven ball colours."""

import math

from hpassets.svg import circle, polygon
import kit
import theme as T


def success_burst(doc, k, n):
    """Frame k of n of the stars that burst from a cleared disc."""
    w, h = doc.width, doc.height
    t = (k - 1) / max(1, n - 1)
    cx, cy = w / 2, h / 2
    for i in range(7):
        a = math.radians(360 / 7 * i - 90 + 20 * t)
        rr = w * (0.12 + 0.28 * t)
        doc.add(polygon(kit.star(cx + math.cos(a) * rr, cy + math.sin(a) * rr, w * (0.1 - 0.03 * t), 0.45),
                        fill=T.BALLS[i]))
    doc.add(polygon(kit.star(cx, cy, w * (0.2 - 0.08 * t), 0.45), fill=T.BALLS[1]))
    return doc


def hit_ring(doc, k, n):
    """Frame k of n of the ring that spreads where a ball strikes home."""
    w, h = doc.width, doc.height
    t = (k - 1) / max(1, n - 1)
    doc.add(circle(w / 2, h / 2, w * (0.15 + 0.3 * t), fill="none", stroke=T.BALLS[2], stroke_width=w * 0.08 * (1 - t) + 1,
                   stroke_opacity=1 - 0.7 * t))
    for i in range(6):
        a = math.radians(60 * i)
        rr = w * (0.2 + 0.26 * t)
        doc.add(circle(w / 2 + math.cos(a) * rr, h / 2 + math.sin(a) * rr, w * 0.04 * (1 - t) + 1, fill=T.BALLS[0]))
    return doc
