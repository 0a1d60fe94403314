"""The circle shooters' screens and dialogs: airy off-white grounds, the seven ball colours, white cards."""

import math

from hpassets import svg
from hpassets.svg import circle, el, group, polygon, rrect
import kit
import theme as T


def ball(doc, colour):
    """A ball: flat colour, a soft rim and a small highlight."""
    w = doc.width
    r = w / 2 - 1
    doc.add(circle(w / 2, w / 2, r, fill=colour))
    doc.add(circle(w / 2, w / 2, r - 1.5, fill="none", stroke=kit._darken(colour, 0.18), stroke_width=2))
    # Small and near the rim, clear of the number a ball may carry.
    doc.add(circle(w * 0.3, w * 0.28, r * 0.16, fill=T.WHITE, fill_opacity=0.45))
    return doc


def disc_centre(doc, colour):
    """The disc in the middle of the AA circle: a white rim round the colour."""
    w = doc.width
    doc.add(circle(w / 2, w / 2, w / 2 - 1, fill=T.WHITE))
    doc.add(circle(w / 2, w / 2, w / 2 - 7, fill=colour))
    doc.add(circle(w / 2, w / 2, w / 2 - 20, fill="none", stroke=T.WHITE, stroke_width=3, stroke_opacity=0.4))
    return doc


def card(doc, fill=T.CARD, band=None):
    """A white dialog card with a soft shadow."""
    return kit.panel(doc, fill=fill, band=band)


def words_card(doc, words, color=T.INK, fill=T.CARD, size=None, pad=(30, 10)):
    """Words on a card, kept `pad` (across, down) inside its edges."""
    kit.panel(doc, fill=fill)
    px, py = pad
    doc.text(words, (px, py, doc.width - 2 * px, doc.height - 2 * py), size or T.TYPE["label"], color, lines=3)
    return doc


def level_word(doc, words, anchor="middle"):
    """A word before a number. The level number starts a fixed step past its word's middle, so that word stands at
    its picture's right edge (`anchor` "end"), a space before the number."""
    doc.text(words, (0, 0, doc.width, doc.height), doc.height * 0.8, T.INK_SOFT, anchor=anchor, lines=1)
    return doc


def wide_digits(doc, chars, color=T.INK, outline=None, stretch=1.3, height=0.86):
    """A digit atlas whose digits are widened towards the edges of their cells, so that a number of several digits
    reads as one word rather than as spaced-out figures. `height` is the font size against the cell's height; the
    widened digits must keep clear of their cell's edges, or a neighbour's edge shows beside them."""
    cw = doc.width / len(chars)
    for i, c in enumerate(chars):
        cx = i * cw + cw / 2
        glyph = svg.fit_text(c, (i * cw, 0, cw, doc.height), doc.height * height, color, doc.lang, doc.height * 0.4,
                             "bold", "middle", 1, outline)
        doc.add(group([glyph], transform=f"translate({cx:.2f} 0) scale({stretch} 1) translate({-cx:.2f} 0)"))
    return doc


def heart(doc, color=T.CORAL):
    doc.icon(kit.Icon.HEART, doc.width / 2, doc.height / 2, doc.width * 0.9, color)
    return doc


def news_tag(doc, words, fill=T.CORAL_DEEP, color=T.WHITE):
    """A short word on a pill whose point, at its right end, shows the button beside it."""
    w, h = doc.width, doc.height
    tip = h * 0.32
    r = (h - 4) / 2
    body = w - tip - 2
    d = (f"M{2 + r},2 H{body} L{w - 2},{h / 2} L{body},{h - 2} H{2 + r} "
         f"A{r},{r} 0 0 1 {2 + r},2 Z")
    doc.add(svg.path(d, fill=fill, stroke=T.WHITE, stroke_width=3, stroke_linejoin="round"))
    T.readable(color, fill)
    doc.text(words, (h * 0.3, 0, body - h * 0.4, h), h * 0.5, color, lines=1, min_size=16)
    return doc


def close_target(doc, disc, color=T.CORAL, fill=T.CARD):
    """A close button whose picture, and so its touch box, is larger than the disc drawn in its middle."""
    w, h = doc.width, doc.height
    doc.add(group([circle(w / 2, h / 2, disc / 2, fill=fill)], filter=kit._shadow(doc)))
    doc.add(circle(w / 2, h / 2, disc / 2 - 3, fill="none", stroke=color, stroke_width=2, stroke_opacity=0.35))
    doc.icon(kit.Icon.CLOSE, w / 2, h / 2, disc * 0.45, color)
    return doc


def cross(doc, color):
    doc.icon(kit.Icon.CLOSE, doc.width / 2, doc.height / 2, doc.width * 0.8, color)
    return doc


def level_box(doc, state):
    """A level button: open, current or closed."""
    w, h = doc.width, doc.height
    fill = {"open": T.CARD, "current": T.BALLS[1], "closed": T.PAPER_DEEP}[state]
    edge = {"open": T.BALLS[2], "current": T.SUN_DEEP, "closed": T.PAPER_EDGE}[state]
    doc.add(group([rrect(6, 6, w - 12, h - 14, 24, fill=fill)], filter=kit._shadow(doc)))
    doc.add(rrect(8, 8, w - 16, h - 18, 22, fill="none", stroke=edge, stroke_width=4))
    if state == "closed":
        # Above the number, clear of three digits.
        doc.icon(kit.Icon.LOCK, w / 2, 23, 16, T.INK_SOFT)
    return doc


def dot(doc, lit):
    doc.add(circle(doc.width / 2, doc.height / 2, doc.width / 2 - 2, fill=T.BALLS[2] if lit else T.PAPER_EDGE))
    return doc


def guide_scene(doc, box, shots):
    """The AA game as a guide page shows it: a disc with needles, a ball on its way and the queue below."""
    x, y, w, h = box
    cx, cy, r = x + w / 2, y + h * 0.32, min(w, h) * 0.12
    for i, a in enumerate((20, 100, 160, 230, 300)[:shots]):
        t = math.radians(a)
        tx, ty = cx + math.cos(t) * r * 2.4, cy - math.sin(t) * r * 2.4
        doc.add(el("line", x1=cx, y1=cy, x2=tx, y2=ty, stroke=T.BALLS[i], stroke_width=3))
        doc.add(circle(tx, ty, 16, fill=T.BALLS[i]))
    doc.add(circle(cx, cy, r, fill=T.BALLS[2]))
    for k in range(3):
        doc.add(circle(cx, cy + r * 3.2 + 48 * k, 18, fill=T.BALLS[(k + 3) % 7]))
    kit.hand(doc, cx + 80, cy + r * 3.4, 0.8)
    return doc


def reward_card(doc, today, next_in, levels, gain):
    """The daily reward card. The game lays the hearts and numbers over it: on the upper row the hearts won today
    from x 170 and the levels still needed at x 386; on the lower row the next gain from x 235."""
    kit.panel(doc, fill=T.CARD)
    top, low = 40, 130
    # The hearts are 76 wide round x 188 and 255: the words keep clear of them.
    doc.text(today, (24, top - 22, 116, 44), 26, T.INK, lines=1, min_size=16)
    doc.text(next_in, (240, top - 22, 140, 44), 26, T.INK, lines=1, min_size=16)
    # The word follows the number at a steady gap, however long the word of each language is; the Japanese
    # number stands further right.
    after = 466 if doc.lang == "ja" else 440
    doc.text(levels, (after, top - 22, doc.width - 20 - after, 44), 26, T.INK, lines=1, min_size=16, anchor="start")
    doc.text(gain, (24, low - 22, 180, 44), 26, T.INK_SOFT, lines=1, min_size=16)
    return doc


def rings_scene(doc, box, hit):
    """The BB game as a guide page shows it: three rings of coloured arcs and the column below."""
    x, y, w, h = box
    cx, cy = x + w / 2, y + h * 0.34
    for ring, r in enumerate((150, 200, 250)):
        for k in range(4):
            a0 = math.radians(90 * k + 25 * ring)
            a1 = a0 + math.radians(70)
            colour = T.BALLS[(k + ring) % 7]
            doc.add(el("path", d=f"M {cx + r * math.cos(a0)} {cy + r * math.sin(a0)} A {r} {r} 0 0 1 "
                                 f"{cx + r * math.cos(a1)} {cy + r * math.sin(a1)}",
                       fill="none", stroke=colour, stroke_width=40, stroke_opacity=0.4 if hit and k == 1 else 1))
    doc.add(circle(cx, cy, 100, fill="#C8C8C8"))
    for k in range(3):
        doc.add(circle(cx, cy + 300 + 52 * k, 20, fill=T.BALLS[(k + 1) % 7]))
    kit.hand(doc, cx + 90, cy + 330, 0.8)
    return doc
