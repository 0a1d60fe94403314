"""Pictures of the shell's dialogs: prompt cards with a small drawing over their words, the coin, the QR code."""

import math

from hpassets.svg import circle, el, group, path, polygon, rrect
import kit
from kit import Icon
import theme as T


def _card_top(doc, fill=T.PAPER):
    """The upper part of a card whose foot is drawn by the pictures under it: rounded above, open to the bottom."""
    w, h = doc.width, doc.height
    r, x = T.RADIUS["panel"], kit.M
    y = kit.M * 0.6
    d = f"M{x},{h} V{y + r} A{r},{r} 0 0 1 {x + r},{y} H{w - x - r} A{r},{r} 0 0 1 {w - x},{y + r} V{h} Z"
    doc.add(group([path(d, fill=fill)], filter=kit._shadow(doc)))


def lowered_panel(doc, top, band):
    """A dialog card that starts `top` below its picture's upper edge, with a header band `band` high: for a card
    whose title the code places deeper than a card's usual header, so that the band stays close round the title."""
    w, h = doc.width, doc.height
    r, m = T.RADIUS["panel"], kit.M
    x, y, pw, ph = m, top, w - 2 * m, h - top - m * 1.4
    doc.add(group([rrect(x, y, pw, ph, r, fill=T.PAPER)], filter=kit._shadow(doc)))
    clip = doc.clip(rrect(x, y, pw, ph, r))
    doc.add(el("rect", x=x, y=y, width=pw, height=band, fill=kit.band_colour(False), clip_path=clip))
    doc.add(rrect(x + 6, y + 6, pw - 12, ph - 12, r - 6, fill="none", stroke=T.PAPER_EDGE, stroke_width=3))
    return doc


def card_foot(doc, words, fill, icon=None, side="left"):
    """One half of a card's foot, under a card drawn by `prompt_card(footed=True)`: the card's paper with its lower
    corner on the outer `side`, and a button of `fill` in it. The two halves meet in the card's middle."""
    w, h = doc.width, doc.height
    r, m = T.RADIUS["panel"], kit.M
    bottom = h - m * 1.4
    if side == "left":
        d = f"M{m},0 H{w} V{bottom} H{m + r} A{r},{r} 0 0 1 {m},{bottom - r} Z"
        bx, bw = m + 22, w - m - 22 - 10
    else:
        d = f"M0,0 H{w - m} V{bottom - r} A{r},{r} 0 0 1 {w - m - r},{bottom} H0 Z"
        bx, bw = 10, w - m - 22 - 10
    doc.add(group([path(d, fill=T.PAPER)], filter=kit._shadow(doc)))
    bh = 76
    by = (bottom - bh) / 2 + 4
    face = doc.linear([(0, kit._lighten(fill, 0.12)), (1, fill)])
    doc.add(rrect(bx, by, bw, bh, bh / 2, fill=face))
    T.readable(T.WHITE, fill)
    size = min(T.TYPE["button"], bh * 0.46)
    if icon is not None:
        doc.icon(icon, bx + bh * 0.55, by + bh / 2, size * 1.05, T.WHITE)
        doc.text(words, (bx + bh, by, bw - bh * 1.25, bh), size, T.WHITE, lines=1)
    else:
        doc.text(words, (bx + bh * 0.3, by, bw - bh * 0.6, bh), size, T.WHITE, lines=1)
    return doc


def prompt_card(doc, words, art, size=None, footed=False):
    """A dialog card: a drawing in its upper part, the words below it. A footed card leaves its foot, with the
    buttons, to the pictures hung under it."""
    if footed:
        _card_top(doc)
    else:
        kit.panel(doc)
    w, h = doc.width, doc.height
    art_h = h * 0.46
    ART[art](doc, w / 2, T.MARGIN + art_h * 0.56, art_h * 0.42)
    T.readable(T.INK, T.PAPER)
    doc.text(words, (44, T.MARGIN + art_h, w - 88, h - art_h - T.MARGIN * 2 - 24), size or 36, T.INK, lines=3,
             min_size=22)
    return doc


def _stars(doc, cx, cy, r):
    for i in range(5):
        x = cx + (i - 2) * r * 0.78
        y = cy + abs(i - 2) * r * 0.16
        rr = r * (0.42 if i == 2 else 0.34)
        doc.add(polygon(kit.star(x, y, rr, 0.48), fill=T.SUN, stroke=T.SUN_DEEP, stroke_width=3,
                        stroke_linejoin="round"))


def _lock(doc, cx, cy, r):
    doc.add(path(f"M{cx - r * 0.42},{cy} V{cy - r * 0.4} A{r * 0.42},{r * 0.42} 0 0 1 {cx + r * 0.42},{cy - r * 0.4} "
                 f"V{cy}", fill="none", stroke=T.INK_SOFT, stroke_width=r * 0.16, stroke_linecap="round"))
    doc.add(rrect(cx - r * 0.7, cy - r * 0.05, r * 1.4, r * 1.05, r * 0.18, fill=T.CORAL_DEEP))
    doc.add(polygon(kit.star(cx, cy + r * 0.46, r * 0.3, 0.48), fill=T.SUN))
    for k, side in enumerate((-1, 1)):
        doc.add(polygon(kit.star(cx + side * r * 1.15, cy - r * 0.5 + k * r * 0.3, r * 0.2, 0.48), fill=T.SUN))


def _levels(doc, cx, cy, r):
    doc.add(circle(cx, cy, r * 0.8, fill="none", stroke=T.SKY, stroke_width=r * 0.14))
    for k in range(8):
        a = math.radians(k * 45 + 10)
        doc.add(circle(cx + math.cos(a) * r * 1.02, cy + math.sin(a) * r * 1.02, r * 0.16, fill=T.BALLS[k % 6]))
    doc.icon(Icon.DOWNLOAD, cx, cy, r * 0.8, T.SKY_DEEP)


def _phone(doc, cx, cy, r):
    doc.add(rrect(cx - r * 0.5, cy - r * 0.85, r, r * 1.7, r * 0.16, fill=T.CARD, stroke=T.INK, stroke_width=5))
    doc.add(circle(cx + r * 0.55, cy - r * 0.55, r * 0.36, fill=T.CORAL_DEEP))
    doc.icon(Icon.REFRESH, cx + r * 0.55, cy - r * 0.55, r * 0.36, T.WHITE)
    doc.icon(Icon.BRUSH, cx, cy + r * 0.1, r * 0.6, T.TEAL)


def _notice(doc, cx, cy, r):
    doc.add(circle(cx, cy, r * 0.7, fill=T.TEAL_SOFT))
    doc.icon(Icon.INFO, cx, cy, r * 0.8, T.TEAL_DEEP)


ART = {"stars": _stars, "lock": _lock, "levels": _levels, "phone": _phone, "notice": _notice}


def titled_panel(doc, words, icon=Icon.INFO, band=84):
    """A plain card with its title in a coloured band at the top, leaving the middle to a label of the code's."""
    kit.panel(doc, band=band)
    w = doc.width
    doc.icon(icon, 64, T.MARGIN * 0.6 + band / 2, band * 0.42, T.CORAL_DEEP)
    # Kept clear of a close button in the top-right corner (88 wide, 20 from the edges).
    doc.text(words, (112, T.MARGIN * 0.6, w - 224, band), band * 0.46, T.readable(T.INK, T.CORAL_SOFT), lines=1)
    return doc


def coin(doc):
    """A gold coin with a star struck in it."""
    w, h = doc.width, doc.height
    r = min(w, h) / 2 - T.MARGIN
    cx, cy = w / 2, h / 2 - 3
    doc.add(group([circle(cx, cy, r, fill="#E39B12")], filter=doc.shadow(blur=12, dy=6, opacity=0.25)))
    doc.add(circle(cx, cy - r * 0.04, r * 0.94, fill=doc.linear([(0, "#FFE08A"), (1, T.SUN)])))
    doc.add(circle(cx, cy - r * 0.04, r * 0.72, fill="none", stroke="#E39B12", stroke_width=r * 0.07))
    doc.add(polygon(kit.star(cx, cy, r * 0.5, 0.48), fill="#E39B12"))
    doc.add(path(f"M{cx - r * 0.6},{cy - r * 0.5} A{r * 0.8},{r * 0.8} 0 0 1 {cx - r * 0.1},{cy - r * 0.8}",
                 fill="none", stroke=T.WHITE, stroke_width=r * 0.08, stroke_linecap="round", stroke_opacity=0.8))
    return doc


def follow_page(doc, heading, body, scan):
    """The follow page's backdrop: title and words at the top; a card that the QR code lies on at the bottom."""
    w, h = doc.width, doc.height
    doc.add(el("rect", width=w, height=h, fill=T.PAPER))
    doc.add(path(f"M0,0 H{w} V250 C520,290 200,230 0,270 Z", fill=T.TEAL_SOFT))
    doc.text(heading, (150, 130, w - 300, 70), 46, T.readable(T.INK, T.TEAL_SOFT), lines=1)
    doc.text(body, (90, 198, w - 180, 46), 28, T.INK_SOFT, lines=1)
    # The QR picture is centred at y 980 here (design y 300), about 360 across.
    doc.add(group([rrect(150, 770, 420, 430, 36, fill=T.CARD)], filter=doc.shadow(blur=14, dy=6, opacity=0.16)))
    doc.text(scan, (150, 700, 420, 56), 32, T.INK, lines=1)
    return doc


def level_news(doc, words):
    """What the level-pack dialog says before it is asked: a little circle with its pins and balls, a star for the
    news, and a line of words beside them. It stands in the field that the spinner and the result take later."""
    w, h = doc.width, doc.height
    cx, cy, r = h / 2 + 6, h / 2, h * 0.27
    for i in range(5):
        a = math.radians(72 * i - 90)
        x0, y0 = cx + math.cos(a) * r, cy + math.sin(a) * r
        x1, y1 = cx + math.cos(a) * r * 1.55, cy + math.sin(a) * r * 1.55
        doc.add(path(f"M{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f}", stroke=T.AIR_INK, stroke_width=4,
                     stroke_linecap="round"))
        doc.add(circle(x1, y1, r * 0.24, fill=T.BALLS[i]))
    doc.add(circle(cx, cy, r, fill=T.SKY))
    doc.add(circle(cx, cy, r - 7, fill="none", stroke=T.WHITE, stroke_width=3, stroke_opacity=0.5))
    sx, sy = cx + r * 1.25, cy - r * 1.2
    doc.add(polygon(kit.star(sx, sy, r * 0.42, 0.45), fill=T.SUN, stroke=T.SUN_DEEP, stroke_width=2,
                    stroke_linejoin="round"))
    left = h + 14
    doc.text(words, (left, 8, w - left - 8, h - 16), T.TYPE["body"], T.readable(T.INK, T.PAPER), lines=3,
             min_size=20)
    return doc


def spinner(doc):
    """A ring of dots fading round, for a wait that turns."""
    w, h = doc.width, doc.height
    r = min(w, h) / 2 - 14
    for k in range(10):
        a = math.radians(k * 36 - 90)
        doc.add(circle(w / 2 + math.cos(a) * r, h / 2 + math.sin(a) * r, 6 + k * 0.8, fill=T.TEAL,
                       fill_opacity=0.25 + k * 0.075))
    return doc


def result_chip(doc, words, good):
    fill = T.LEAF_DEEP if good else T.CORAL_DEEP
    return kit.text_button(doc, words, fill=fill, icon=Icon.CHECK if good else Icon.CLOSE)
