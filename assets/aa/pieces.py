"""The circle shooters' airy mood: flat shapes in the seven ball colours."""

import math

from hpassets.svg import circle, path, polygon, rrect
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


def frame(doc):
    """The chooser's card: airy off-white, flat, with a soft edge."""
    w, h = doc.width, doc.height
    doc.add(rrect(6, 6, w - 12, h - 12, 40, fill=T.AIR, stroke="#DDE3EA", stroke_width=4))
    return doc


def variant(doc, words, colour, pins, rings=1):
    """A variant's button: a flat pill in a ball colour, with a little disc and its pins, and the variant's name."""
    w, h = doc.width, doc.height
    if T.contrast(T.AIR_INK, colour) < 4.5:
        t = 0.1
        while T.contrast(T.WHITE, kit.darken(colour, t)) < 4.6:
            t += 0.05
        colour = kit.darken(colour, t)
    doc.add(rrect(4, 4, w - 8, h - 8, (h - 8) / 2, fill=colour))
    cx, cy, r = 4 + (h - 8) / 2, h / 2, (h - 8) / 2 - 12
    for k in range(rings):
        doc.add(circle(cx, cy, r * (0.55 - 0.2 * k), fill=T.WHITE if k == 0 else colour))
    for i in range(pins):
        a = math.radians(360 / pins * i - 90)
        x0, y0 = cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55
        x1, y1 = cx + math.cos(a) * r * 0.92, cy + math.sin(a) * r * 0.92
        doc.add(path(f"M{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f}", stroke=T.WHITE, stroke_width=3))
        doc.add(circle(x1, y1, r * 0.12, fill=T.WHITE))
    ink = T.AIR_INK if T.contrast(T.AIR_INK, colour) >= 4.5 else T.WHITE
    doc.text(words, (h, 0, w - h - 30, h), h * 0.4, T.readable(ink, colour), lines=1)
    return doc


def close(doc, disc=None):
    """A dark round close button; `disc` draws it smaller than its picture, which is its touch box."""
    w = doc.width
    r = disc / 2 if disc else w / 2 - 3
    doc.add(circle(w / 2, w / 2, r, fill=T.AIR_INK))
    doc.icon(0xF00D, w / 2, w / 2, r, T.WHITE)
    return doc


def pause_card(doc, words, grid):
    """The pause menu's card: a white panel with its title at the top; the code lays the 3 by 2 grid of cells over
    the box `grid` (x, y, w, h)."""
    w, h = doc.width, doc.height
    kit.panel(doc, fill=T.CARD, edge="#DDE3EA")
    gx, gy, gw, gh = grid
    doc.text(words, (gx, 16, gw, gy - 24), 46, T.readable(T.AIR_INK, T.CARD), lines=1)
    return doc


def pause_tiles(doc, cell, gutter, radius):
    """Laid over the pause menu's square cells: white gutters between them and rounded corners, so that each cell
    reads as a tile on the card. Clear inside the tiles."""
    w, h = doc.width, doc.height
    d = [f"M0,0 H{w} V{h} H0 Z"]
    for y in range(0, int(h), cell):
        for x in range(0, int(w), cell):
            x0, y0, x1, y1 = x + gutter, y + gutter, x + cell - gutter, y + cell - gutter
            r = radius
            d.append(f"M{x0 + r},{y0} H{x1 - r} A{r},{r} 0 0 1 {x1},{y0 + r} V{y1 - r} A{r},{r} 0 0 1 {x1 - r},{y1} "
                     f"H{x0 + r} A{r},{r} 0 0 1 {x0},{y1 - r} V{y0 + r} A{r},{r} 0 0 1 {x0 + r},{y0} Z")
    doc.add(path(" ".join(d), fill=T.CARD, fill_rule="evenodd"))
    return doc


# The pause menu's cells, which the code paints behind the buttons: (156, 164, 219) and (139, 146, 222).
PAUSE_CELLS = ("#9CA4DB", "#8B92DE")


def cell_icon(doc, words, icon):
    """A pause-menu button: an ink icon over its word, drawn on the coloured cell the code lays behind it."""
    w, h = doc.width, doc.height
    ink = "#141821"
    for ground in PAUSE_CELLS:
        T.readable(ink, ground)
    doc.icon(icon, w / 2, h * 0.4, h * 0.42, ink)
    doc.text(words, (4, h * 0.7, w - 8, h * 0.26), h * 0.18, ink, lines=1, min_size=12)
    return doc


def off_mark(doc):
    """The music-off mark laid over the music button: a slash with a dark edge."""
    w = doc.width
    doc.add(path(f"M{w * 0.2},{w * 0.2} L{w * 0.8},{w * 0.8}", stroke=T.AIR_INK, stroke_width=w * 0.14,
                 stroke_linecap="round"))
    doc.add(path(f"M{w * 0.2},{w * 0.2} L{w * 0.8},{w * 0.8}", stroke=T.WHITE, stroke_width=w * 0.07,
                 stroke_linecap="round"))
    return doc


def headline_plain(doc, words):
    """A headline for a card: ink words between two little bursts of ball colours."""
    w, h = doc.width, doc.height
    for side in (-1, 1):
        cx = w / 2 + side * (w / 2 - 32)
        for i, colour in enumerate(T.BALLS[:5]):
            a = math.radians(-90 + 72 * i)
            doc.add(circle(cx + math.cos(a) * 20, h / 2 + math.sin(a) * 20, 7, fill=colour))
    # Japanese has no spaces to break at, and a break inside its headline reads badly: one line, smaller.
    # The words keep a gap of about 25 from each burst, which ends 59 in from its edge.
    doc.text(words, (84, 0, w - 168, h), h * 0.38, T.readable(T.AIR_INK, T.CARD), lines=1 if doc.lang == "ja" else 2)
    return doc


def cleared_card(doc):
    """The all-cleared card: white, with a finished disc in the band between the headline the code lays over its
    upper part and the buttons at its foot. Every pin of the disc holds a ball, and a tick stands at its centre."""
    w, h = doc.width, doc.height
    kit.panel(doc, fill=T.CARD)
    cx, cy, r = w / 2, h * 0.56, 52
    pins = 12
    for i in range(pins):
        a = math.radians(360 / pins * i - 90)
        x1, y1 = cx + math.cos(a) * (r + 42), cy + math.sin(a) * (r + 42)
        colour = T.BALLS[i % 6]
        doc.add(path(f"M{cx:.1f},{cy:.1f} L{x1:.1f},{y1:.1f}", stroke=colour, stroke_width=3))
        doc.add(circle(x1, y1, 11, fill=colour))
    doc.add(circle(cx, cy, r, fill=T.WHITE))
    doc.add(circle(cx, cy, r - 6, fill=T.BALLS[3]))
    doc.icon(0xF00C, cx, cy, r * 0.9, T.WHITE)
    return doc


def footed_card(doc, foot):
    """A white card whose foot, `foot` high, holds a row of three hollow hearts."""
    w, h = doc.width, doc.height
    kit.panel(doc, fill=T.CARD)
    y = h - kit.M - foot / 2 - 4
    for i in (-1, 0, 1):
        doc.icon(0xF08A, w / 2 + i * 48, y, 30, T.CORAL_SOFT)
    return doc


def headline(doc, words):
    doc.text(words, (10, 0, doc.width - 20, doc.height), doc.height * 0.5, T.WHITE, lines=2,
             outline=(T.AIR_INK, 8))
    return doc


def flat_button(doc, words, colour):
    w, h = doc.width, doc.height
    t = 0.0
    while T.contrast(T.WHITE, kit.darken(colour, t)) < 4.6:
        t += 0.05
    doc.add(rrect(4, 4, w - 8, h - 8, (h - 8) / 2, fill=kit.darken(colour, t)))
    doc.text(words, (20, 0, w - 40, h), h * 0.42, T.WHITE, lines=1)
    return doc


def scan_card(doc, words):
    w, h = doc.width, doc.height
    doc.add(rrect(4, 4, w - 8, h - 8, 30, fill=T.AIR, stroke="#DDE3EA", stroke_width=4))
    doc.text(words, (30, 20, w - 60, 60), 32, T.readable(T.AIR_INK, T.AIR), lines=1)
    return doc


def ground(doc):
    """The circle shooters' backdrop: airy off-white with a few faint flat rings."""
    w, h = doc.width, doc.height
    doc.add(rrect(0, 0, w, h, 0, fill=T.AIR))
    for i, (x, y, r) in enumerate(((90, 180, 60), (640, 320, 90), (120, 1120, 80), (620, 1040, 50))):
        doc.add(circle(x, y, r, fill="none", stroke=T.BALLS[i], stroke_width=10, stroke_opacity=0.12))
    return doc
