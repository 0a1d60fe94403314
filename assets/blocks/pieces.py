"""The block games' night mood: bevelled jewel tiles that differ by mark as well as by hue, and their bursts."""

import math

from hpassets.svg import circle, el, group, path, polygon, rrect
import kit
import theme as T


def _mark(doc, kind, cx, cy, r, fill):
    if kind == "dot":
        doc.add(circle(cx, cy, r * 0.8, fill=fill))
    elif kind == "diamond":
        doc.add(polygon([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], fill=fill))
    elif kind == "triangle":
        doc.add(polygon([(cx, cy - r), (cx + r * 0.95, cy + r * 0.75), (cx - r * 0.95, cy + r * 0.75)], fill=fill))
    elif kind == "square":
        doc.add(rrect(cx - r * 0.75, cy - r * 0.75, r * 1.5, r * 1.5, r * 0.2, fill=fill))
    elif kind == "star":
        doc.add(polygon(kit.star(cx, cy + r * 0.08, r * 1.05, 0.48), fill=fill))
    elif kind == "ring":
        doc.add(circle(cx, cy, r * 0.75, fill="none", stroke=fill, stroke_width=r * 0.4))
    elif kind == "plus":
        doc.add(rrect(cx - r * 0.3, cy - r, r * 0.6, r * 2, r * 0.2, fill=fill))
        doc.add(rrect(cx - r, cy - r * 0.3, r * 2, r * 0.6, r * 0.2, fill=fill))


MARKS = ["dot", "diamond", "triangle", "square", "star", "ring", "plus"]


def jewel(doc, colour, mark):
    """A tile: a rounded jewel with a light top bevel, a dark bottom one and its own mark in the middle."""
    w, h = doc.width, doc.height
    r = w * 0.18
    doc.add(rrect(1, 1, w - 2, h - 2, r, fill=kit.darken(colour, 0.35)))
    doc.add(rrect(1, 1, w - 2, h - 5, r, fill=colour))
    doc.add(rrect(w * 0.12, h * 0.1, w * 0.76, h * 0.7, r * 0.8,
                  fill=doc.linear([(0, kit.lighten(colour, 0.45)), (1, colour)])))
    _mark(doc, mark, w / 2, h * 0.45, w * 0.17, kit.darken(colour, 0.3))
    doc.add(path(f"M{w * 0.2},{h * 0.22} Q{w * 0.3},{h * 0.14} {w * 0.45},{h * 0.15}", fill="none", stroke=T.WHITE,
                 stroke_width=w * 0.06, stroke_linecap="round", stroke_opacity=0.8))
    return doc


def empty_cell(doc):
    w, h = doc.width, doc.height
    doc.add(rrect(2, 2, w - 4, h - 4, w * 0.16, fill=T.NIGHT_DEEP, stroke=T.NIGHT_EDGE, stroke_width=2))
    return doc


def flash(doc, k, n):
    """Frame k of n of the sparkle that flashes where a tile lands."""
    w, h = doc.width, doc.height
    t = (k - 1) / max(1, n - 1)
    fade = 1 - t
    cx, cy = w / 2, h / 2
    glow = doc.radial([(0, T.WHITE, 0.9 * fade), (0.5, T.NIGHT_GOLD, 0.5 * fade), (1, T.NIGHT_GOLD, 0)])
    doc.add(circle(cx, cy, w * (0.2 + 0.3 * t), fill=glow))
    for i in range(8):
        a = math.radians(45 * i + 10)
        rr = w * (0.12 + 0.34 * t)
        doc.add(polygon(kit.star(cx + math.cos(a) * rr, cy + math.sin(a) * rr, w * 0.07 * (1.2 - t), 0.4, 4),
                        fill=T.WHITE, fill_opacity=fade))
    return doc


def bloom(doc, k, n):
    """Frame k of n of the flower that opens over a multi-line clear."""
    w, h = doc.width, doc.height
    t = (k - 1) / max(1, n - 1)
    grow = min(1, 0.15 + t * 1.5)
    fade = 1 if t < 0.7 else (1 - t) / 0.3
    cx, cy = w / 2, h / 2
    petals = 10
    for i in range(petals):
        a = 360 / petals * i + 40 * t
        colour = T.JEWELS[i % len(T.JEWELS)]
        doc.add(el("ellipse", cx=0, cy=-w * 0.22 * grow, rx=w * 0.07 * grow + 1, ry=w * 0.16 * grow + 1, fill=colour,
                   fill_opacity=fade, transform=f"translate({cx},{cy}) rotate({a})"))
    doc.add(circle(cx, cy, w * 0.09 * grow + 1, fill=T.NIGHT_GOLD, fill_opacity=fade))
    for i in range(12):
        a = math.radians(30 * i)
        rr = w * (0.3 + 0.16 * t)
        doc.add(circle(cx + math.cos(a) * rr, cy + math.sin(a) * rr, w * 0.015 + 1, fill=T.WHITE,
                       fill_opacity=fade * t))
    return doc
