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


def night_sky(doc):
    """The deep night ground of the block games, with a faint glow behind the board."""
    w, h = doc.width, doc.height
    doc.add(el("rect", x=0, y=0, width=w, height=h, fill=doc.linear([(0, T.NIGHT), (1, T.NIGHT_DEEP)])))
    doc.add(el("ellipse", cx=w / 2, cy=h * 0.45, rx=w * 0.75, ry=h * 0.38,
               fill=doc.radial([(0, T.NIGHT_EDGE, 0.55), (1, T.NIGHT_EDGE, 0)])))
    for i in range(60):
        x = (i * 137.5) % w
        y = (i * 89.3 + (i % 7) * 53) % h
        doc.add(circle(x, y, 1 + (i % 3) * 0.6, fill=T.WHITE, fill_opacity=0.15 + (i % 5) * 0.07))
    return doc


def spark(doc, points=4):
    """A small glowing star for the drifting field."""
    w, h = doc.width, doc.height
    doc.add(circle(w / 2, h / 2, w * 0.45, fill=doc.radial([(0, T.WHITE, 0.7), (1, T.NIGHT_GOLD, 0)])))
    doc.add(polygon(kit.star(w / 2, h / 2, w * 0.48, 0.28, points), fill=T.WHITE))
    return doc


def board_frame(doc):
    """The rim around the cells: clear inside, so the cells and the ground show through."""
    w, h = doc.width, doc.height
    doc.add(rrect(1, 1, w - 2, h - 2, 10, fill="none", stroke=T.NIGHT_EDGE, stroke_width=2))
    return doc


def board_ground(doc):
    """The dark, softly glowing panel the cells sit on."""
    w, h = doc.width, doc.height
    doc.add(el("rect", x=-20, y=-20, width=w + 40, height=h + 40, fill="none"))
    doc.add(rrect(0, 0, w, h, 12, fill=T.NIGHT_PANEL))
    doc.add(rrect(2, 2, w - 4, h - 4, 10, fill="none", stroke="#6F7FD8", stroke_width=2, stroke_opacity=0.6))
    return doc


def sweep(doc, across):
    """The bright band that runs along a cleared line."""
    w, h = doc.width, doc.height
    if across:
        grad = doc.linear([(0, T.WHITE, 0), (0.7, T.NIGHT_GOLD, 0.7), (1, T.WHITE, 1)], x2=1, y2=0)
    else:
        grad = doc.linear([(0, T.WHITE, 0), (0.7, T.NIGHT_GOLD, 0.7), (1, T.WHITE, 1)], x2=0, y2=1)
    doc.add(rrect(0, 0, w, h, min(w, h) / 2, fill=grad))
    return doc


def night_button(doc, icon, color=T.NIGHT_GOLD):
    return kit.round_button(doc, icon, color=color, fill=T.NIGHT_PANEL, night=True, ring=T.NIGHT_EDGE)


def prop_button(doc, icon, fill):
    return kit.disc_button(doc, icon, fill=fill, night=True)


def coin(doc):
    w, h = doc.width, doc.height
    r = min(w, h) / 2 - 2
    doc.add(circle(w / 2, h / 2, r, fill=kit.darken(T.NIGHT_GOLD, 0.3)))
    doc.add(circle(w / 2, h / 2 - 1, r - 3, fill=doc.linear([(0, kit.lighten(T.NIGHT_GOLD, 0.4)), (1, T.NIGHT_GOLD)])))
    doc.add(polygon(kit.star(w / 2, h / 2, r * 0.5, 0.45), fill=kit.darken(T.NIGHT_GOLD, 0.25)))
    return doc


def coin_pill(doc):
    """The coin counter: a dark pill with a coin at its left; the code writes the count over it."""
    w, h = doc.width, doc.height
    doc.add(rrect(h * 0.3, 6, w - h * 0.3 - 4, h - 12, (h - 12) / 2, fill=T.NIGHT_DEEP, stroke=T.NIGHT_EDGE,
                  stroke_width=2))
    r = h / 2 - 4
    doc.add(circle(r + 4, h / 2, r, fill=T.NIGHT_GOLD))
    doc.add(polygon(kit.star(r + 4, h / 2, r * 0.5, 0.45), fill=kit.darken(T.NIGHT_GOLD, 0.3)))
    return doc


def night_panel(doc, words=None, band=0):
    kit.panel(doc, fill=T.NIGHT_PANEL, edge=T.NIGHT_EDGE, night=True, band=band or None)
    if words:
        doc.text(words, (40, 16, doc.width - 80, 80), 46, T.NIGHT_TEXT, lines=1)
    return doc


def words(doc, words, color=T.NIGHT_TEXT, size=None, glow=False):
    """Words alone on a clear ground, bright on the night."""
    w, h = doc.width, doc.height
    doc.text(words, (4, 0, w - 8, h), size or h * 0.62, color, lines=1, outline=T.NIGHT_DEEP if glow else None)
    return doc


def defeat_strip(doc, before, after):
    """The strip under the share of players beaten: words on both sides of the middle, where the code writes the
    number (or, with no words before it, just left of the words after)."""
    w, h = doc.width, doc.height
    doc.add(rrect(2, 2, w - 4, h - 4, (h - 4) / 2, fill=T.NIGHT_DEEP, stroke=T.NIGHT_EDGE, stroke_width=2))
    if before:
        doc.text(before, (16, 0, w / 2 - 60, h), h * 0.42, T.NIGHT_TEXT, lines=1)
        doc.text(after, (w / 2 + 40, 0, w / 2 - 56, h), h * 0.42, T.NIGHT_TEXT, lines=1)
    else:
        doc.text(after, (110, 0, w - 126, h), h * 0.42, T.NIGHT_TEXT, lines=1)
    return doc


def over_panel(doc, words):
    """The end dialog's card: its title in the band and a coin beside where the code writes the coins won."""
    night_panel(doc, words, band=96)
    doc.add(circle(doc.width / 2 - 4, doc.height - 285, 17, fill=T.NIGHT_GOLD))
    doc.add(polygon(kit.star(doc.width / 2 - 4, doc.height - 285, 9, 0.45), fill=kit.darken(T.NIGHT_GOLD, 0.3)))
    return doc


def ring_burst(doc, k, n, colour, inward=False):
    """Frame k of n of the ring that gathers on a cell (add) or bursts off it (delete)."""
    w, h = doc.width, doc.height
    t = (k - 1) / max(1, n - 1)
    grow = 1 - t if inward else t
    fade = 0.4 + 0.6 * (1 - abs(0.5 - t) * 2) if inward else 1 - 0.7 * t
    doc.add(circle(w / 2, h / 2, w * (0.15 + 0.3 * grow), fill="none", stroke=colour, stroke_width=w * 0.07,
                   stroke_opacity=fade))
    for i in range(6):
        a = math.radians(60 * i + 30 * t)
        rr = w * (0.12 + 0.3 * grow)
        doc.add(polygon(kit.star(w / 2 + math.cos(a) * rr, h / 2 + math.sin(a) * rr, w * 0.06, 0.4, 4), fill=T.WHITE,
                        fill_opacity=fade))
    return doc


def pointing_hand(doc):
    kit.hand(doc, doc.width * 0.4, 8, scale=0.9, angle=0)
    return doc


def placement_scene(doc, box, filled=0.4, lit_row=None):
    """A small drawn board for the guide pages: a few jewel rows and one line lit."""
    x, y, bw, bh = box
    side = min(bw, bh)
    x += (bw - side) / 2
    cell = side / 10
    doc.add(rrect(x - 8, y - 8, side + 16, side + 16, 14, fill=T.NIGHT_PANEL))
    for r in range(10):
        for c in range(10):
            on = (r * 7 + c * 3) % 10 < filled * 10 or r == lit_row
            colour = T.JEWELS[(r + c) % 6] if on else T.NIGHT_DEEP
            doc.add(rrect(x + c * cell + 2, y + r * cell + 2, cell - 4, cell - 4, cell * 0.18, fill=colour,
                          fill_opacity=1 if r != lit_row else 0.9))
    if lit_row is not None:
        doc.add(rrect(x, y + lit_row * cell, side, cell, cell / 2, fill=T.WHITE, fill_opacity=0.35))
    return doc


def hex_tile(doc, colour=None, dark=False):
    """A pointy-top hexagonal cell: bevelled jewel for a piece colour, a dim socket for an empty board cell."""
    w, h = doc.width, doc.height
    cx, cy = w / 2, h / 2
    r = h / 2 - 1
    if colour is None:
        doc.add(polygon(kit.hexagon(cx, cy, r - 2), fill=T.NIGHT_DEEP, stroke=T.NIGHT_EDGE, stroke_width=2))
        return doc
    face = kit.darken(colour, 0.45) if dark else colour
    doc.add(polygon(kit.hexagon(cx, cy, r - 1), fill=kit.darken(face, 0.35)))
    doc.add(polygon(kit.hexagon(cx, cy - 2, r - 4), fill=face))
    if not dark:
        doc.add(polygon(kit.hexagon(cx, cy - 5, r * 0.62), fill=doc.linear([(0, kit.lighten(colour, 0.45)), (1, colour)])))
        doc.add(path(f"M{w * 0.28},{h * 0.3} Q{w * 0.4},{h * 0.2} {w * 0.55},{h * 0.2}", fill="none", stroke=T.WHITE,
                     stroke_width=w * 0.06, stroke_linecap="round", stroke_opacity=0.8))
    return doc


def hex_sweep(doc, angle):
    """The bright band that runs along a cleared slanted line of the hexagon board."""
    w, h = doc.width, doc.height
    grad = doc.linear([(0, T.WHITE, 0), (0.5, T.NIGHT_GOLD, 0.8), (1, T.WHITE, 0)], x2=1, y2=0)
    doc.add(el("ellipse", cx=w / 2, cy=h / 2, rx=w * 0.48, ry=h * 0.16, fill=grad,
               transform=f"rotate({angle} {w / 2} {h / 2})"))
    return doc


def break_frame(doc, k, n):
    """Frame k of n of a cell breaking into shards."""
    w, h = doc.width, doc.height
    t = (k - 1) / max(1, n - 1)
    for i in range(7):
        a = math.radians(360 / 7 * i + 20)
        rr = w * (0.08 + 0.36 * t)
        doc.add(polygon(kit.hexagon(w / 2 + math.cos(a) * rr, h / 2 + math.sin(a) * rr, w * 0.1 * (1.2 - t)),
                        fill=T.JEWELS[i % len(T.JEWELS)], fill_opacity=1 - 0.8 * t))
    return doc


def hex_scene(doc, box, lit=False):
    """A small drawn hexagon board for the guide pages."""
    x, y, bw, bh = box
    r = min(bw / 9.5, bh / 8.5) / 1.73 * 1.0
    pitch = r * 1.732
    cx, cy = x + bw / 2, y + bh / 2
    for row in range(9):
        length = 5 + row if row <= 4 else 13 - row
        for c in range(length):
            px = cx + (c - (length - 1) / 2) * pitch
            py = cy + (row - 4) * r * 1.5
            on = (row * 5 + c * 3) % 7 < 3 or (lit and row == 4)
            fill = T.JEWELS[(row + c) % 6] if on else T.NIGHT_DEEP
            doc.add(polygon(kit.hexagon(px, py, r - 2), fill=fill, stroke=T.NIGHT_EDGE, stroke_width=1.5))
    return doc


def row_plate(doc, lit=False):
    w, h = doc.width, doc.height
    doc.add(rrect(2, 2, w - 4, h - 4, 14, fill=T.NIGHT_EDGE if lit else T.NIGHT_DEEP,
                  stroke=T.NIGHT_GOLD if lit else T.NIGHT_EDGE, stroke_width=2))
    return doc


def cursor(doc):
    doc.add(el("rect", x=0, y=0, width=doc.width, height=doc.height, fill=T.WHITE))
    return doc


def medal(doc, colour, number):
    w, h = doc.width, doc.height
    doc.add(circle(w / 2, h / 2, w / 2 - 2, fill=kit.darken(colour, 0.3)))
    doc.add(circle(w / 2, h / 2 - 1, w / 2 - 5, fill=colour))
    doc.text(number, (0, 0, w, h), h * 0.55, T.NIGHT_DEEP, lines=1)
    return doc
