"""The colouring book's own pieces: the canvas frame, toolbar, palette, the hub's bars, cards and tabs, the tips and
the guide hands."""

import math

from hpassets.svg import circle, el, group, layout_lines, path, polygon, rrect
import kit
from kit import Icon
import theme as T

M = T.MARGIN


def canvas_ground(doc):
    """The canvas backdrop: opaque paper except the picture band, which stays clear (y 97 to 817 here, design y 463
    to 1183), so that a zoomed picture is cropped to it."""
    w, h = doc.width, doc.height
    top, bottom = 97, 817
    doc.add(path(f"M0,0H{w}V{top}H0Z", fill=T.PAPER))
    doc.add(path(f"M0,{bottom}H{w}V{h}H0Z", fill=T.PAPER_DEEP))
    doc.add(el("rect", x=0, y=top - 3, width=w, height=3, fill=T.PAPER_EDGE))
    doc.add(el("rect", x=0, y=bottom, width=w, height=4, fill=T.PAPER_EDGE))
    # A faint band under the shade row (design y 150) where the shades stand. It runs from edge to edge, like the
    # bars above and below the picture, so that it stays one band when the ground is widened over a frame's borders.
    doc.add(el("rect", x=0, y=1080, width=w, height=108, fill=T.PAPER, fill_opacity=0.75))
    return doc


def tool(doc, words, icon, color=T.TEAL_DEEP, dim=False):
    """A toolbar button: an icon over its word, on a white rounded tile."""
    w, h = doc.width, doc.height
    x, y, bw, bh = 6, 4, w - 12, h - 12
    fill = "#EFEAE2" if dim else T.CARD
    doc.add(group([rrect(x, y, bw, bh, 20, fill=fill)], filter=doc.shadow(blur=8, dy=4, opacity=0.16)))
    ink = "#A69F95" if dim else color
    doc.icon(icon, w / 2, y + bh * 0.36, bh * 0.42, ink)
    words_ink = "#6F6860" if dim else T.INK
    doc.text(words, (x + 4, y + bh * 0.62, bw - 8, bh * 0.34), bh * 0.24, T.readable(words_ink, fill), lines=1,
             min_size=12)
    return doc


def pen(doc):
    """A pen of the palette, drawn in white and grey so that the code's tint gives it its colour and a bevel."""
    w, h = doc.width, doc.height
    r = min(w, h) / 2 - 4
    cx, cy = w / 2, h / 2
    doc.add(circle(cx, cy + 2, r, fill="#9C9C9C"))
    doc.add(circle(cx, cy, r, fill=T.WHITE, stroke="#B9B9B9", stroke_width=3))
    return doc


def pen_mark(doc):
    """The chosen pen's mark: a ring at its edge and a tick, legible on any colour."""
    w, h = doc.width, doc.height
    r = min(w, h) / 2 - 4
    doc.add(circle(w / 2, h / 2, r - 3, fill="none", stroke=T.INK, stroke_width=7))
    doc.add(circle(w / 2, h / 2, r - 3, fill="none", stroke=T.WHITE, stroke_width=3))
    doc.add(circle(w / 2, h / 2, r * 0.36, fill=T.WHITE, stroke=T.INK, stroke_width=3))
    doc.icon(Icon.CHECK, w / 2, h / 2, r * 0.42, T.INK)
    return doc


def shade(doc):
    """A shade chip: a tall rounded tab, white so that it takes the tint."""
    w, h = doc.width, doc.height
    doc.add(rrect(3, 5, w - 6, h - 8, 10, fill="#A8A8A8"))
    doc.add(rrect(3, 3, w - 6, h - 8, 10, fill=T.WHITE, stroke="#C4C4C4", stroke_width=2))
    return doc


def shade_mark(doc):
    w, h = doc.width, doc.height
    doc.add(rrect(2, 2, w - 4, h - 6, 11, fill="none", stroke=T.INK, stroke_width=4))
    doc.add(circle(w / 2, h - 18, 7, fill=T.WHITE, stroke=T.INK, stroke_width=3))
    return doc


def palette_card(doc):
    """The card the sixteen pens stand on (two rows, 90 apart)."""
    w, h = doc.width, doc.height
    doc.add(group([rrect(4, 6, w - 8, h - 14, 26, fill=T.CARD)], filter=doc.shadow(blur=10, dy=4, opacity=0.14)))
    doc.add(el("rect", x=24, y=h / 2 - 1, width=w - 48, height=2, fill=T.PAPER_EDGE))
    return doc


def hub_ground(doc):
    """The hub's backdrop: warm paper with a faint grid of dots."""
    w, h = doc.width, doc.height
    doc.add(el("rect", width=w, height=h, fill=T.PAPER))
    dots = []
    for j in range(0, h, 40):
        for i in range(20 if (j // 40) % 2 else 0, w, 40):
            dots.append(f"M{i},{j}m-2,0a2,2 0 1 0 4,0a2,2 0 1 0 -4,0")
    doc.add(path("".join(dots), fill=T.PAPER_EDGE))
    return doc


def bar(doc, edge="bottom"):
    """A white bar across the screen with a soft shadow on its inner side."""
    w, h = doc.width, doc.height
    if edge == "bottom":
        doc.add(group([el("rect", x=-20, y=-20, width=w + 40, height=h + 20 - 10, fill=T.CARD)],
                      filter=doc.shadow(blur=10, dy=3, opacity=0.14)))
        doc.add(el("rect", x=0, y=h - 14, width=w, height=4, fill=T.CORAL_SOFT))
    else:
        doc.add(group([el("rect", x=-20, y=10, width=w + 40, height=h + 20, fill=T.CARD)],
                      filter=doc.shadow(blur=10, dy=-3, opacity=0.14)))
    return doc


def raised_message(doc, words, share=0.55):
    """Words in the upper `share` of a clear picture: a question centred on its card above the card's buttons."""
    w, h = doc.width, doc.height
    doc.text(words, (8, 0, w - 16, h * share), T.TYPE["body"], T.INK, lines=2, min_size=18)
    return doc


def edge_fade(doc, side="right"):
    """The bar's white, from clear to full towards one side: laid over the end of a strip that scrolls on."""
    x1, x2 = (0, 1) if side == "right" else (1, 0)
    fill = doc.linear([(0, T.CARD, 0), (0.7, T.CARD, 1)], x1=x1, y1=0, x2=x2, y2=0)
    doc.add(el("rect", x=0, y=0, width=doc.width, height=doc.height, fill=fill))
    return doc


def tab(doc, words, icon=None, selected=False, mark=None, accent=T.CORAL_DEEP, peers=()):
    """A source or category tab: white with ink words, or, when chosen, filled with white words. The words take the
    size that the longest of `peers` (the words of the tabs beside it) fits, so that a row of tabs reads evenly."""
    w, h = doc.width, doc.height
    x, y, bw, bh = 6, 4, w - 12, h - 12
    fill = accent if selected else T.CARD
    color = T.WHITE if selected else T.INK
    doc.add(group([rrect(x, y, bw, bh, min(24, bh / 2), fill=fill)], filter=doc.shadow(blur=8, dy=4, opacity=0.16)))
    if not selected:
        doc.add(rrect(x + 1.5, y + 1.5, bw - 3, bh - 3, min(24, bh / 2) - 1.5, fill="none", stroke=accent,
                      stroke_width=3, stroke_opacity=0.35))
    T.readable(color, fill)
    if mark is not None:
        cx, cy, r = w / 2, y + bh * 0.38, bh * 0.22
        mark(doc, cx, cy, r, T.WHITE if selected else accent)
        box, size, least = (x + 4, y + bh * 0.64, bw - 8, bh * 0.32), bh * 0.24, 12
    else:
        left = x + 14
        if icon is not None:
            doc.icon(icon, x + bh * 0.42, y + bh / 2, bh * 0.36, T.WHITE if selected else accent)
            left = x + bh * 0.76
        box, size, least = (left, y, x + bw - left - 8, bh), bh * 0.34, 14
    for other in (words, *peers):
        size = min(size, layout_lines(other, box[2], box[3], size, doc.lang, least, 1)[0])
    doc.text(words, box, size, color, lines=1, min_size=min(size, least))
    return doc


def mark_icon(code):
    def draw(doc, cx, cy, r, color):
        doc.icon(code, cx, cy, r * 1.7, color)
    return draw


def mark_flower(doc, cx, cy, r, color):
    for i in range(6):
        a = math.radians(60 * i)
        doc.add(circle(cx + math.cos(a) * r * 0.6, cy + math.sin(a) * r * 0.6, r * 0.42, fill=color))
    doc.add(circle(cx, cy, r * 0.34, fill=T.SUN))


def mark_shape(doc, cx, cy, r, color):
    doc.add(polygon(kit.hexagon(cx, cy, r * 0.95), fill="none", stroke=color, stroke_width=r * 0.2))
    doc.add(polygon(kit.star(cx, cy, r * 0.6, 0.45, 6), fill=color))


def card_frame(doc, window, strip=True):
    """A picture card: white with a soft shadow and a clear window over the picture (x, y, w, h), with a strip
    under it. The window is a little larger than the picture, so that its round corners never cover it."""
    w, h = doc.width, doc.height
    pad, ir, r = 6, 12, 22
    x, y, ww, wh = window[0] - pad, window[1] - pad, window[2] + 2 * pad, window[3] + 2 * pad

    def rounded(x0, y0, x1, y1, rad):
        return f"M{x0 + rad},{y0}H{x1 - rad}A{rad},{rad} 0 0 1 {x1},{y0 + rad}V{y1 - rad}" \
               f"A{rad},{rad} 0 0 1 {x1 - rad},{y1}H{x0 + rad}A{rad},{rad} 0 0 1 {x0},{y1 - rad}V{y0 + rad}" \
               f"A{rad},{rad} 0 0 1 {x0 + rad},{y0}Z"

    outer = rounded(M, M * 0.5, w - M, h - M, r)
    hole = rounded(x, y, x + ww, y + wh, ir)
    # The card's shadow must not fall into the window, over the picture.
    keep = doc.clip(path(f"M-10,-10H{w + 10}V{h + 10}H-10Z" + hole, clip_rule="evenodd"))
    doc.add(group([group([path(outer + hole, fill=T.CARD, fill_rule="evenodd")],
                         filter=doc.shadow(blur=10, dy=5, opacity=0.18))], clip_path=keep))
    doc.add(path(rounded(x - 2, y - 2, x + ww + 2, y + wh + 2, ir + 2), fill="none", stroke=T.PAPER_EDGE,
                 stroke_width=4))
    return doc


def count_bar(doc, words, positions):
    """The remote bar: the words around the two counts, which the code draws at `positions` (x of total, selected)."""
    w, h = doc.width, doc.height
    doc.add(group([rrect(8, 6, w - 16, h - 14, (h - 14) / 2, fill=T.CARD)],
                  filter=doc.shadow(blur=8, dy=3, opacity=0.16)))
    total, chosen = positions
    first, second = sorted((total, chosen))
    y = h - (h / 2 + 5) - 20
    ink = T.readable(T.INK, T.CARD)
    # Room for two digits (14 wide each) either side of a count's centre.
    doc.text(words["before"], (24, y, first - 22 - 24, 40), 26, ink, lines=1, anchor="end", min_size=14)
    if words["between"]:
        doc.text(words["between"], (first + 22, y, second - first - 44, 40), 26, ink, lines=1, min_size=14)
    if words["after"]:
        doc.text(words["after"], (second + 22, y, 44, 40), 26, ink, lines=1, anchor="start", min_size=14)
    for x in (total, chosen):
        doc.add(rrect(x - 24, y + 2, 48, 36, 10, fill=T.PAPER))
    return doc


def checkbox(doc, ticked=False):
    w, h = doc.width, doc.height
    if ticked:
        doc.icon(Icon.CHECK, w / 2, h / 2, min(w, h) * 0.8, T.CORAL_DEEP, stroke=T.WHITE, stroke_width=3,
                 paint_order="stroke")
    else:
        doc.add(rrect(4, 4, w - 8, h - 8, 8, fill=T.WHITE, stroke=T.TEAL_DEEP, stroke_width=4))
    return doc


def tip(doc, words, icon=None, accent=T.CORAL):
    """A guide tip: a white speech card with one short sentence."""
    w, h = doc.width, doc.height
    body_h = h - 24
    doc.add(group([rrect(M, 4, w - 2 * M, body_h - 4, 28, fill=T.CARD),
                   polygon([(w / 2 - 18, body_h - 2), (w / 2 + 18, body_h - 2), (w / 2, h - 4)], fill=T.CARD)],
                  filter=doc.shadow(blur=10, dy=4, opacity=0.22)))
    doc.add(rrect(M + 5, 9, w - 2 * M - 10, body_h - 14, 24, fill="none", stroke=accent, stroke_width=3,
                  stroke_opacity=0.5))
    left = M + 24
    if icon is not None:
        doc.icon(icon, M + 52, body_h / 2, 40, accent)
        left = M + 90
    doc.text(words, (left, 4, w - left - M - 24, body_h - 4), 34, T.readable(T.INK, T.CARD), lines=2, min_size=20)
    return doc


def finish_card(doc, words):
    """The tutorial's last card: words in its upper part; the start button lies over its lower middle."""
    w, h = doc.width, doc.height
    kit.panel(doc)
    for i, (x, y, r, c) in enumerate([(90, 70, 26, T.SUN), (w - 90, 80, 20, T.CORAL), (120, h - 70, 16, T.TEAL),
                                      (w - 110, h - 60, 24, T.LILAC)]):
        doc.add(polygon(kit.star(x, y, r, 0.5), fill=c))
    doc.text(words, (80, 40, w - 160, h * 0.42), 40, T.readable(T.INK, T.PAPER), lines=2)
    doc.add(kit.flower(w / 2, h * 0.79, 38, petals=8, fills=[T.CORAL, T.SUN], centre=T.TEAL, width=3))
    return doc


def hand_frame(doc, motion, k, n):
    """Frame k (1-based) of n of a guide hand, whose fingertip works about the frame's centre, where the code puts
    the sprite: 'click' presses and lifts, the drags slide, 'zoom' and 'small' spread or pinch two fingertips."""
    w, h = doc.width, doc.height
    t = (k - 1) / max(1, n - 1)
    cx, cy = w / 2, h / 2
    s = (h / 2 - 12) / 130
    if motion == "click":
        press = 0.5 - 0.5 * math.cos(2 * math.pi * t)
        if press > 0.35:
            rr = (16 + 34 * press) * s / 0.9
            doc.add(circle(cx, cy, rr, fill=T.CORAL, fill_opacity=0.25 * press))
            doc.add(circle(cx, cy, rr * 0.62, fill="none", stroke=T.CORAL, stroke_width=4, stroke_opacity=press))
        kit.hand(doc, cx, cy + 10 * s * (1 - press), scale=s, pressed=press > 0.6)
    elif motion in ("left", "top", "bottom"):
        span = w * (0.5 if motion == "left" else 0.3)
        d = {"left": (-1, 0), "top": (0, -1), "bottom": (0, 1)}[motion]
        ease = 0.5 - 0.5 * math.cos(math.pi * t)
        start = (cx - d[0] * span / 2, cy - d[1] * span / 2)
        x, y = start[0] + d[0] * span * ease, start[1] + d[1] * span * ease
        doc.add(path(f"M{start[0]},{start[1]} L{x},{y}", stroke=T.CORAL, stroke_width=10, stroke_linecap="round",
                     stroke_opacity=0.35))
        kit.hand(doc, x, y, scale=s * (0.8 if motion == "left" else 0.66), pressed=True)
    else:
        spread = 0.5 - 0.5 * math.cos(math.pi * t)
        if motion == "small":
            spread = 1 - spread
        gap = (16 + 52 * spread) * s
        a = math.radians(45)
        p1 = (cx - math.cos(a) * gap, cy + math.sin(a) * gap)
        p2 = (cx + math.cos(a) * gap, cy - math.sin(a) * gap)
        for p in (p1, p2):
            doc.add(circle(p[0], p[1], 16 * s, fill=T.CORAL, fill_opacity=0.35))
            doc.add(circle(p[0], p[1], 8 * s, fill=T.CORAL))
        sign = Icon.PLUS if motion == "zoom" else 0xF068
        doc.add(circle(w - 40, 40, 24, fill=T.CARD, stroke=T.CORAL, stroke_width=3))
        doc.icon(sign, w - 40, 40, 26, T.CORAL_DEEP)
        kit.hand(doc, p1[0], p1[1], scale=s * 0.8, angle=25, pressed=False)
    return doc


def logo(doc):
    """The app's name as a small sign, for pictures the app makes of a work."""
    w, h = doc.width, doc.height
    doc.add(group([rrect(M, M * 0.5, w - 2 * M, h - 2 * M, (h - 2 * M) / 2, fill=T.CARD)],
                  filter=doc.shadow(blur=8, dy=3, opacity=0.18)))
    doc.add(kit.flower(M + h * 0.45, h / 2, h * 0.3, petals=8, fills=[T.CORAL, T.SUN], centre=T.TEAL, width=2.5))
    doc.text("Hollow Pike", (M + h * 0.85, 0, w - M * 2 - h, h), h * 0.42, T.INK, lines=1)
    return doc


def select_box(doc):
    """The chooser's marker round the chosen tab."""
    w, h = doc.width, doc.height
    doc.add(rrect(3, 3, w - 6, h - 6, 26, fill="none", stroke=T.CORAL_DEEP, stroke_width=5))
    doc.add(polygon([(w / 2 - 10, h - 3), (w / 2 + 10, h - 3), (w / 2, h + 8)], fill=T.CORAL_DEEP))
    return doc


def titled_card(doc, words):
    """A card with its question in the upper half; its buttons stand at a quarter of its height."""
    kit.panel(doc)
    w, h = doc.width, doc.height
    doc.icon(Icon.TRASH, w / 2, h * 0.24, 44, T.CORAL_DEEP)
    doc.text(words, (40, h * 0.34, w - 80, h * 0.3), 36, T.readable(T.INK, T.PAPER), lines=2)
    return doc


def explain(doc, words, title):
    """The chooser's help card: its title with a question mark in the band, the help below."""
    kit.panel(doc, band=84)
    w, h = doc.width, doc.height
    head = type(doc)(w - 100, 60, doc.lang)
    kit.heading(head, title, icon=Icon.QUESTION, accent=T.CORAL_DEEP, size=36)
    doc.add(group(head.body, transform=f"translate(50,{M * 0.6 + 12})"))
    doc.defs.extend(head.defs)
    doc.text(words, (50, 110, w - 100, h - 150), 32, T.readable(T.INK, T.PAPER), lines=3, min_size=20)
    return doc


def rating_card(doc, words):
    """The rating card: stars and words in its upper part, room for its two buttons below the middle."""
    kit.panel(doc)
    w, h = doc.width, doc.height
    for i in range(5):
        x = w / 2 + (i - 2) * 70
        doc.add(polygon(kit.star(x, 80 + abs(i - 2) * 8, 30 if i == 2 else 25, 0.48), fill=T.SUN, stroke=T.SUN_DEEP,
                        stroke_width=3, stroke_linejoin="round"))
    doc.text(words, (50, 130, w - 100, h / 2 - 140), 36, T.readable(T.INK, T.PAPER), lines=3, min_size=22)
    return doc


def share_panel(doc, words, hint):
    """The share page's lower half: its heading at the top left, then a card that holds the platform row, with a
    small coloured card of a flower and a line of words below the row."""
    w, h = doc.width, doc.height
    sub = type(doc)(440, 64, doc.lang)
    kit.heading(sub, words, icon=Icon.SHARE)
    doc.add(group(sub.body, transform="translate(0,0)"))
    doc.defs.extend(sub.defs)
    top = 96
    doc.add(group([rrect(30, top, w - 60, h - top - 20, T.RADIUS["card"], fill=T.CARD)],
                  filter=doc.shadow(blur=10, dy=4, opacity=0.14)))
    # A keepsake of the card just saved: a framed, coloured flower with two leaves.
    cx, cy, side = w / 2, h - 190, 150
    doc.add(group([rrect(cx - side / 2, cy - side / 2, side, side, 14, fill=T.PAPER, stroke=T.PAPER_EDGE,
                         stroke_width=4)], filter=doc.shadow(blur=6, dy=3, opacity=0.16)))
    doc.add(kit.leaf(cx - 8, cy + 36, 46, 150, fill=T.LEAF))
    doc.add(kit.leaf(cx + 8, cy + 36, 46, 30, fill=T.LEAF))
    doc.add(kit.flower(cx, cy - 8, 44, fills=[T.CORAL, T.SUN, T.LILAC, T.SKY], centre=T.SUN))
    doc.text(hint, (60, h - 100, w - 120, 64), T.TYPE["body"], T.readable(T.INK_SOFT, T.CARD), lines=2, min_size=18)
    return doc


def share_tile(doc, letters, name, fill):
    """A share target: a white tile with the service's plain lettered badge and its name."""
    w, h = doc.width, doc.height
    doc.add(group([rrect(6, 4, w - 12, h - 14, T.RADIUS["card"], fill=T.CARD, stroke=fill, stroke_width=3,
                         stroke_opacity=0.45)], filter=doc.shadow(blur=8, dy=4, opacity=0.16)))
    r = h * 0.25
    doc.add(circle(w / 2, 14 + r, r, fill=fill))
    T.readable(T.WHITE, fill)
    doc.text(letters, (w / 2 - r * 0.8, 14 + r * 0.4, r * 1.6, r * 1.2), r * 0.95, T.WHITE, lines=1)
    doc.text(name, (14, 22 + 2 * r, w - 28, h - 36 - 2 * r), T.TYPE["body"], T.readable(T.INK, T.CARD), lines=1,
             min_size=16)
    return doc
