"""The block games' night mood: bevelled jewel tiles that differ by mark as well as by hue, and their bursts."""

import math
import random

from hpassets import font
from hpassets.svg import WORD_FONT, circle, el, fit_text, group, path, polygon, rrect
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


def night_ground(doc):
    """The block games' backdrop: deep night blue, a faint glow behind the board and a scatter of small stars."""
    w, h = doc.width, doc.height
    doc.add(el("rect", width=w, height=h, fill=doc.linear([(0, "#1C2552"), (0.55, T.NIGHT), (1, T.NIGHT_DEEP)])))
    doc.add(el("rect", width=w, height=h, fill=doc.radial([(0, "#3A4AA0", 0.45), (1, T.NIGHT, 0)], cy=0.45, r=0.55)))
    rng = random.Random(7)
    for _ in range(70):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        doc.add(circle(x, y, rng.uniform(0.8, 2.2), fill=T.WHITE, fill_opacity=rng.uniform(0.15, 0.5)))
    return doc


def board_frame(doc):
    """The board's rim: a glowing edge round a clear square, so that the cell grid below shows through."""
    w, h = doc.width, doc.height
    doc.add(group([rrect(1.5, 1.5, w - 3, h - 3, 14, fill="none", stroke=T.NIGHT_EDGE, stroke_width=3)],
                  filter=doc.glow(blur=8, color="#6F86FF", opacity=0.7)))
    return doc


def cell_grid(doc, cells=10, cell=63, inset=2):
    """The board's floor: a dark panel with one sunken slot for each cell."""
    w, h = doc.width, doc.height
    doc.add(rrect(0, 0, w, h, 14, fill=T.NIGHT_PANEL))
    for r in range(cells):
        for c in range(cells):
            x, y = inset + c * cell, inset + r * cell
            doc.add(rrect(x + 2, y + 2, cell - 4, cell - 4, 9, fill=T.NIGHT_DEEP, stroke="#2A3566", stroke_width=1.5))
    return doc


def night_button(doc, icon, color=T.NIGHT_GOLD):
    return kit.round_button(doc, icon, color=color, fill=T.NIGHT_PANEL, ring=T.NIGHT_EDGE, night=True)


def score_title(doc, words):
    """A score heading in light grey on the night ground, right-aligned against its number."""
    doc.text(words, (0, 0, doc.width - 4, doc.height), doc.height * 0.7, T.readable(T.NIGHT_TEXT, T.NIGHT),
             lines=1, anchor="end")
    return doc


def coin_counter(doc):
    """The coin counter's pill: a coin at its left, room for the number the code writes on it. The picture is the
    button's touch box, so it stands taller than the pill drawn in its middle."""
    w, h = doc.width, doc.height
    ph = min(h - 10, 56)
    y0 = (h - ph) / 2 - 2
    doc.add(group([rrect(4, y0, w - 8, ph, ph / 2, fill=T.NIGHT_PANEL, stroke=T.NIGHT_EDGE, stroke_width=2)],
                  filter=doc.shadow(blur=8, dy=3, opacity=0.5, color="#000010")))
    r = ph / 2 - 4
    doc.add(circle(4 + r + 4, y0 + ph / 2, r, fill=T.NIGHT_GOLD, stroke="#C99A1E", stroke_width=3))
    doc.add(polygon(kit.star(4 + r + 4, y0 + ph / 2, r * 0.55, 0.48), fill="#C99A1E"))
    return doc


def praise(doc, words, colour):
    """A praise word: big, bright, with a dark outline so that it reads over the tiles."""
    doc.text(words, (8, 0, doc.width - 16, doc.height), doc.height * 0.7, colour, lines=1,
             outline=(T.NIGHT_DEEP, 10))
    return doc


def banner(doc, words):
    w, h = doc.width, doc.height
    doc.add(group([rrect(8, 8, w - 16, h - 20, 30, fill=T.NIGHT_PANEL, stroke=T.NIGHT_GOLD, stroke_width=4)],
                  filter=doc.shadow(blur=14, dy=6, opacity=0.6, color="#000010")))
    doc.text(words, (30, 8, w - 60, h - 20), (h - 20) * 0.5, T.readable(T.NIGHT_GOLD, T.NIGHT_PANEL), lines=1)
    return doc


def sweep(doc, vertical=False):
    """The light that runs along a cleared line."""
    w, h = doc.width, doc.height
    if vertical:
        grad = doc.linear([(0, T.WHITE, 0), (0.5, T.WHITE, 0.9), (1, T.WHITE, 0)], x2=1, y2=0)
        doc.add(rrect(w * 0.3, 0, w * 0.4, h, w * 0.2, fill=grad))
        doc.add(rrect(0, h * 0.3, w, h * 0.5, w * 0.5, fill=T.NIGHT_GOLD, fill_opacity=0.55))
    else:
        grad = doc.linear([(0, T.WHITE, 0), (0.5, T.WHITE, 0.9), (1, T.WHITE, 0)])
        doc.add(rrect(0, h * 0.3, w, h * 0.4, h * 0.2, fill=grad))
        doc.add(rrect(w * 0.3, 0, w * 0.5, h, h * 0.5, fill=T.NIGHT_GOLD, fill_opacity=0.55))
    return doc


def twinkle(doc, points):
    w = doc.width
    doc.add(polygon(kit.star(w / 2, w / 2, w / 2 - 1, 0.38, points), fill=T.WHITE, fill_opacity=0.85))
    return doc


def cell_effect(doc, k, adding):
    """Frame k of 4 of the add-cell and delete-cell props: a tile that grows in, or breaks apart."""
    w, h = doc.width, doc.height
    t = (k - 1) / 3
    if adding:
        s = 0.3 + 0.7 * t
        doc.add(group([rrect(w / 2 - w * s / 2, h / 2 - h * s / 2, w * s, h * s, w * 0.18 * s, fill=T.JEWELS[0])],
                      opacity=0.4 + 0.6 * t))
        for i in range(6):
            a = math.radians(60 * i + 30 * t)
            rr = w * (0.5 - 0.2 * t)
            doc.add(circle(w / 2 + math.cos(a) * rr * 0.8, h / 2 + math.sin(a) * rr * 0.8, 3, fill=T.NIGHT_GOLD))
    else:
        for i in range(4):
            a = math.radians(45 + 90 * i)
            d = w * 0.3 * t
            x, y = w / 2 + math.cos(a) * d, h / 2 + math.sin(a) * d
            doc.add(group([rrect(x - w * 0.2, y - h * 0.2, w * 0.4, h * 0.4, 6, fill="#8A93B8")], opacity=1 - 0.8 * t,
                          transform=f"rotate({40 * t * (1 if i % 2 else -1)} {x} {y})"))
    return doc


def guide_card(doc, words):
    """The one sentence over a guide step, on a card like the guide pages' own."""
    w, h = doc.width, doc.height
    doc.add(rrect(4, 4, w - 8, h - 8, T.RADIUS["card"], fill=T.NIGHT_PANEL, stroke=T.NIGHT_EDGE, stroke_width=3))
    doc.text(words, (30, 4, w - 60, h - 8), T.TYPE["label"], T.readable(T.NIGHT_TEXT, T.NIGHT_PANEL), lines=2)
    return doc


def guide_hand(doc):
    kit.hand(doc, doc.width * 0.4, doc.height * 0.12, scale=doc.height / 150)
    return doc


def night_panel(doc, words=None, band=76, icon=None):
    """A dark dialog panel; with words, a title band across its top."""
    kit.panel(doc, fill=T.NIGHT_PANEL, edge=T.NIGHT_EDGE, night=True, band=band if words else None)
    if words:
        y0 = T.MARGIN * 0.6
        doc.text(words, (60, y0, doc.width - 120, band), band * 0.5, T.readable(T.NIGHT_GOLD, T.NIGHT_EDGE), lines=1)
    return doc


def ribbon(doc, before="", after=""):
    """A dark ribbon with words on either side of the number that the code writes on it: in the middle, or, in
    Japanese, at the left end with all the words after it."""
    w, h = doc.width, doc.height
    # In Japanese the number stands at the left end, so that end stays square rather than notched under it.
    left = [(0, h - 6)] if doc.lang == "ja" else [(0, h - 6), (24, h / 2)]
    doc.add(polygon([(0, 6), (w, 6), (w - 24, h / 2), (w, h - 6)] + left, fill=T.NIGHT_DEEP, stroke=T.NIGHT_EDGE,
                    stroke_width=3))
    color = T.readable(T.NIGHT_TEXT, T.NIGHT_DEEP)
    size = h * 0.4
    if doc.lang == "ja":
        # The number stands 60 to 70 in from that end (x 110 or 120 on a panel of 600), up to 36 either side.
        boxes = [(before, None), (after, (116, 6, w - 116 - 30, h - 12, "start"))]
    else:
        side = w / 2 - 34 - 30
        boxes = [(before, (30, 6, side, h - 12, "end")), (after, (w / 2 + 34, 6, side, h - 12, "start"))]
    for words, box in boxes:
        if words and box:
            doc.text(words, box[:4], size, color, lines=1, anchor=box[4])
    return doc


def title_words(doc, words, anchor="middle"):
    doc.text(words, (6, 0, doc.width - 12, doc.height), doc.height * 0.72, T.readable(T.NIGHT_GOLD, T.NIGHT_PANEL),
             lines=1, anchor=anchor)
    return doc


def night_text_button(doc, words, fill=T.JEWELS[5], icon=None):
    """A jewel-coloured button, deepened just enough for white words to read on it, at the light top of its face too."""
    t = 0.2
    while T.contrast(T.WHITE, kit.lighten(kit.darken(fill, t), 0.12)) < 4.6:
        t += 0.05
    return kit.text_button(doc, words, fill=kit.darken(fill, t), night=True, icon=icon)


def rename_button(doc, words, fill=T.JEWELS[5], icon=None):
    """A jewel pill as tall as a fingertip needs, drawn nearly to the picture's edges: the button's picture is its touch
    box, and a narrow one keeps clear of the panel's border beside it."""
    w, h = doc.width, doc.height
    m = 4
    t = 0.2
    while T.contrast(T.WHITE, kit.darken(fill, t)) < 4.6:
        t += 0.05
    face = kit.darken(fill, t)
    bh = h - 2 * m
    doc.add(rrect(m, m, w - 2 * m, bh, min(T.RADIUS["button"] * 1.4, bh / 2), fill=face))
    doc.add(rrect(m, m + bh * 0.5, w - 2 * m, bh * 0.5, min(T.RADIUS["button"] * 1.4, bh / 2), fill=kit.darken(face, 0.06),
                  fill_opacity=0.35))
    size = 30
    x0 = m + 12
    if icon is not None:
        doc.icon(icon, x0 + 12, h / 2, 24, T.WHITE)
        x0 += 30
    doc.text(words, (x0, m, w - m - 8 - x0, bh), size, T.WHITE, min_size=16, lines=1)
    return doc


def gold(doc):
    w = doc.width
    r = w / 2 - 3
    doc.add(circle(w / 2, w / 2, r, fill=T.NIGHT_GOLD, stroke="#C99A1E", stroke_width=3))
    doc.add(polygon(kit.star(w / 2, w / 2, r * 0.55, 0.48), fill="#C99A1E"))
    return doc


def share_reward(doc, reward=None):
    night_button(doc, 0xF1E0, color=T.JEWELS[4])
    if reward:
        w, h = doc.width, doc.height
        bw, bh = w * 0.7, 30
        doc.add(rrect((w - bw) / 2, h - bh - 2, bw, bh, bh / 2, fill=T.NIGHT_GOLD, stroke=T.NIGHT_DEEP, stroke_width=3))
        doc.text(reward, ((w - bw) / 2, h - bh - 2, bw, bh), 22, T.readable(T.NIGHT_DEEP, T.NIGHT_GOLD), lines=1)
    return doc


def hex_tile(doc, colour=None, mark=None, dark=False):
    """A hexagon standing on a point, radius 45: a bevelled jewel with its mark, or an empty socket."""
    w, h = doc.width, doc.height
    cx, cy, r = w / 2, h / 2, h / 2 - 1
    outer = kit.hexagon(cx, cy, r)
    if colour is None:
        doc.add(polygon(kit.hexagon(cx, cy, r - 2), fill=T.NIGHT_DEEP, stroke="#2A3566", stroke_width=2))
        return doc
    face = kit.darken(colour, 0.45) if dark else colour
    doc.add(polygon(outer, fill=kit.darken(face, 0.35)))
    doc.add(polygon(kit.hexagon(cx, cy - 2, r - 3), fill=face))
    doc.add(polygon(kit.hexagon(cx, cy - 5, r * 0.7),
                    fill=doc.linear([(0, kit.lighten(face, 0.45)), (1, face)])))
    _mark(doc, mark, cx, cy - 3, r * 0.26, kit.darken(face, 0.3))
    return doc


def burst(doc, k, n, colour=T.NIGHT_GOLD):
    """Frame k of n of a short burst of shards."""
    w = doc.width
    t = (k - 1) / max(1, n - 1)
    for i in range(7):
        a = math.radians(360 / 7 * i + 15)
        d = w * (0.1 + 0.34 * t)
        doc.add(polygon(kit.hexagon(w / 2 + math.cos(a) * d, w / 2 + math.sin(a) * d, w * 0.09 * (1 - 0.6 * t)),
                        fill=colour, fill_opacity=1 - 0.7 * t))
    doc.add(circle(w / 2, w / 2, w * 0.18 * (1 - t) + 1, fill=T.WHITE, fill_opacity=0.8 * (1 - t)))
    return doc


def star_tile(doc, colour, mark):
    """A star of the star game: a plump five-pointed jewel with its own mark, so that colours differ by more than hue."""
    w, h = doc.width, doc.height
    cx, cy, r = w / 2, h / 2 + 2, w / 2 - 3
    doc.add(polygon(kit.star(cx, cy + 2, r, 0.55), fill=kit.darken(colour, 0.35), stroke=kit.darken(colour, 0.35),
                    stroke_width=6, stroke_linejoin="round"))
    doc.add(polygon(kit.star(cx, cy, r, 0.55), fill=colour, stroke=colour, stroke_width=6, stroke_linejoin="round"))
    doc.add(polygon(kit.star(cx, cy - 3, r * 0.62, 0.55), fill=doc.linear([(0, kit.lighten(colour, 0.5)), (1, colour)])))
    _mark(doc, mark, cx, cy + 2, r * 0.2, kit.darken(colour, 0.35))
    return doc


def line_words(doc, words, colour=T.NIGHT_TEXT, anchor="middle", scale=1):
    """A short line of words for a row the code lays out; an empty text leaves the picture blank. A picture drawn at
    `scale` times the size it is shown at has its margin and outline as much wider, so that it looks the same."""
    if words:
        doc.text(words, (2 * scale, 0, doc.width - 4 * scale, doc.height), doc.height * 0.74, colour, lines=1,
                 anchor=anchor, outline=(T.NIGHT_DEEP, 5 * scale))
    return doc


def glyph_strip(doc, chars, cell_height, colour=T.WHITE, outline=None):
    """A digit strip whose glyphs fill the top `cell_height` rows: for a picture two labels read with cells of
    different heights."""
    return digit_strip(doc, chars, cell_height, colour, outline, size=cell_height)


def digit_strip(doc, chars, cell_height=None, colour=T.WHITE, outline=None, size=None):
    """A row of equal cells, one character each, for a digit atlas. The atlas sets its characters a cell apart, so
    each glyph is widened to fill its cell: a number then reads as one word, not as digits spaced apart."""
    ch = cell_height or doc.height
    size = size or ch * 1.02
    cw = doc.width / len(chars)
    face = font.load(WORD_FONT)
    for i, c in enumerate(chars):
        advance = face.width(c, size) or cw
        sx = max(0.8, min(1.45, cw * 0.92 / advance))
        body = fit_text(c, (i * cw, 0, cw / sx, ch), size, colour, doc.lang, size * 0.4, "bold", "middle", 1, outline)
        # Scaled about the cell's left edge after the glyph was centred in a box 1/sx as wide: it ends centred. A
        # glyph that would still reach its neighbour's cell is cut short of it, or the label shows a sliver of the
        # neighbour beside the digit.
        clip = doc.clip(el("rect", x=i * cw + 1.5, y=0, width=cw - 3, height=doc.height))
        scaled = group(body, transform=f"translate({i * cw:.2f} 0) scale({sx:.3f} 1) translate({-i * cw:.2f} 0)")
        doc.add(group(scaled, clip_path=clip))
    return doc


def hud_bar(doc):
    """The band behind the star game's score panels."""
    w, h = doc.width, doc.height
    doc.add(el("rect", x=0, y=0, width=w, height=h, fill=doc.linear([(0, T.NIGHT_PANEL, 0.95), (1, T.NIGHT_PANEL, 0.6)])))
    doc.add(el("rect", x=0, y=h - 3, width=w, height=3, fill=T.NIGHT_EDGE))
    return doc


def level_banner(doc):
    w, h = doc.width, doc.height
    doc.add(el("rect", x=0, y=20, width=w, height=h - 40, fill=T.NIGHT_PANEL, fill_opacity=0.92))
    for y in (20, h - 23):
        doc.add(el("rect", x=0, y=y, width=w, height=3, fill=T.NIGHT_GOLD))
    return doc


# The three pieces waiting under the board on the guide pages, as (column, row) cells.
TRAY_PIECES = (((0, 0), (0, 1), (1, 1)), ((0, 0), (1, 0), (0, 1), (1, 1)), ((0, 0), (1, 0), (2, 0)))


def _drag_hint(doc, start, end):
    """A dashed path from a waiting piece up to the board, and the hand that drags it."""
    (x0, y0), (x1, y1) = start, end
    doc.add(path(f"M{x0},{y0} L{x1},{y1}", stroke=T.WHITE, stroke_width=5, stroke_dasharray="4 14",
                 stroke_linecap="round", stroke_opacity=0.8))
    a = math.atan2(y1 - y0, x1 - x0)
    tip = [(x1 + math.cos(a) * 10, y1 + math.sin(a) * 10),
           (x1 + math.cos(a + 2.5) * 26, y1 + math.sin(a + 2.5) * 26),
           (x1 + math.cos(a - 2.5) * 26, y1 + math.sin(a - 2.5) * 26)]
    doc.add(polygon(tip, fill=T.WHITE, fill_opacity=0.9))
    kit.hand(doc, x0 + 6, y0 + 10, scale=0.62)


def placement_scene(doc, box, filled=0.4, lit_row=None, drag=False):
    """A small drawn board for the guide pages: a few jewel rows and one line lit, and under it the three pieces
    waiting to be placed; with `drag`, a hand that carries one of them up to the board."""
    x, y, bw, bh = box
    side = min(bw, bh - 200)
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
    small = cell * 0.7
    tray_y = y + side + (bh - side) / 2
    centres = []
    for k, cells in enumerate(TRAY_PIECES):
        cols = max(c for c, _ in cells) + 1
        rows = max(r for _, r in cells) + 1
        cx = x + side * (2 * k + 1) / 6
        left, top = cx - cols * small / 2, tray_y - rows * small / 2
        for c, r in cells:
            doc.add(rrect(left + c * small + 2, top + r * small + 2, small - 4, small - 4, small * 0.18,
                          fill=T.JEWELS[(2 * k + 1) % 6]))
        centres.append((cx, tray_y))
    if drag:
        _drag_hint(doc, centres[1], (x + side * 0.5, y + side * 0.72))
    return doc


def medal(doc, rank):
    """A medal for the first three rows of the ranking: gold, silver and bronze, with the rank struck on it; the disc
    a little below the picture's middle under two short ribbons, all clear of the picture's edges, so that the medal
    stands inside its row."""
    w, h = doc.width, doc.height
    face, rim = {1: ("#FFD65A", "#C99A1E"), 2: ("#D9DEEE", "#8A93B8"), 3: ("#F0A868", "#B0683A")}[rank]
    top, cy, r = h * 0.06, h * 0.57, h * 0.34
    doc.add(polygon([(w * 0.3, top), (w * 0.46, cy - r * 0.5), (w * 0.36, cy - r * 0.3), (w * 0.16, top)],
                    fill=T.JEWELS[5]))
    doc.add(polygon([(w * 0.7, top), (w * 0.54, cy - r * 0.5), (w * 0.64, cy - r * 0.3), (w * 0.84, top)],
                    fill=T.JEWELS[0]))
    doc.add(circle(w / 2, cy, r, fill=face, stroke=rim, stroke_width=3))
    doc.text(str(rank), (0, cy - r, w, 2 * r), r * 1.15, T.readable(T.NIGHT_DEEP, face), lines=1)
    return doc


def row_bar(doc, mine=False):
    """A ranking row; the player's own row glows gold."""
    w, h = doc.width, doc.height
    doc.add(rrect(3, 3, w - 6, h - 6, (h - 6) / 2, fill="#2E3A6E" if mine else T.NIGHT_DEEP,
                  stroke=T.NIGHT_GOLD if mine else T.NIGHT_EDGE, stroke_width=3))
    return doc


def night_field(doc):
    w, h = doc.width, doc.height
    doc.add(rrect(3, 3, w - 6, h - 6, 16, fill=T.NIGHT_DEEP, stroke=T.NIGHT_EDGE, stroke_width=3))
    return doc


def over_panel(doc, words):
    """The game-over panel: its title band, and a coin just left of where the code writes the coins won."""
    night_panel(doc, words)
    w, h = doc.width, doc.height
    cx, cy, r = w / 2 - 2, h - 285, 17
    doc.add(circle(cx, cy, r, fill=T.NIGHT_GOLD, stroke="#C99A1E", stroke_width=3))
    doc.add(polygon(kit.star(cx, cy, r * 0.55, 0.48), fill="#C99A1E"))
    return doc


def hex_scene(doc, box, lit=False, drag=False):
    """A small drawn hexagon board for the guide pages, and under it the three pieces waiting to be placed; with
    `drag`, a hand that carries one of them up to the board."""
    x, y, bw, bh = box
    bh -= 200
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
    small = r * 0.7
    step = small * 1.732
    tray_y = y + bh + 100
    shapes = (((0, 0), (1, 0), (0.5, 1)), ((0, 0), (1, 0), (2, 0)), ((0, 0), (0.5, 1), (1, 2)))
    centres = []
    for k, cells in enumerate(shapes):
        tx = x + bw * (2 * k + 1) / 6
        mid_c = (max(c for c, _ in cells) + min(c for c, _ in cells)) / 2
        mid_r = (max(q for _, q in cells) + min(q for _, q in cells)) / 2
        for c, q in cells:
            doc.add(polygon(kit.hexagon(tx + (c - mid_c) * step, tray_y + (q - mid_r) * small * 1.5, small - 1.5),
                            fill=T.JEWELS[(2 * k + 1) % 6]))
        centres.append((tx, tray_y))
    if drag:
        _drag_hint(doc, centres[1], (cx, cy + r * 3))
    return doc
