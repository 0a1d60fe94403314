"""The home screen's own pictures: the paper background with the title and a half-coloured garland, and the buttons
of the game column."""

import math

from hpassets.svg import circle, el, group, path, polygon, rrect
import kit
from kit import Icon
import theme as T


def background(doc, tagline):
    w, h = doc.width, doc.height
    doc.add(el("rect", width=w, height=h, fill=T.PAPER))
    doc.add(el("rect", width=w, height=h, fill=doc.radial([(0, T.WHITE, 0.9), (1, T.PAPER, 0)], cy=0.3, r=0.7)))
    # Faint paint drops along both margins, clear of the game column (x 132 to 588).
    drops = [(56, 520, T.CORAL), (664, 600, T.TEAL), (44, 760, T.SUN), (676, 820, T.LILAC), (60, 980, T.SKY),
             (662, 1010, T.ROSE), (34, 640, T.LEAF), (690, 430, T.SUN)]
    for i, (x, y, c) in enumerate(drops):
        doc.add(group([circle(x, y, 10 + (i % 3) * 4, fill=c), circle(x + 18, y - 14, 4, fill=c),
                       circle(x - 14, y + 16, 3, fill=c)], opacity=0.3))
    _garland(doc)
    shadow = doc.shadow(blur=6, dy=3, opacity=0.16)
    doc.add(group([el("text", "Hollow Pike", x=w / 2, y=262, font_family="Noto Sans CJK SC", font_weight="bold",
                      font_size=86, fill=T.INK, text_anchor="middle", letter_spacing=1)], filter=shadow))
    doc.add(path("M230,282 Q360,300 490,282", fill="none", stroke=T.CORAL, stroke_width=7, stroke_linecap="round"))
    doc.text(tagline, (90, 298, w - 180, 52), 32, T.INK_SOFT, lines=1)
    # The ground the bottom row stands on (game y 100 is y 1180 here).
    doc.add(path(f"M0,1104 C180,1070 300,1128 420,1104 C540,1080 640,1090 {w},1070 V{h} H0 Z", fill=T.PAPER_DEEP))
    doc.add(path(f"M0,1104 C180,1070 300,1128 420,1104 C540,1080 640,1090 {w},1070", fill="none",
                 stroke=T.PAPER_EDGE, stroke_width=4))
    return doc


def _garland(doc):
    """Three flowers and their leaves, the left ones coloured and the right one still line art, with a brush at work:
    the colouring book in one glance."""
    ink = dict(stroke=T.INK, width=4.5)
    stem = "M-20,150 C90,120 170,40 300,70 C420,98 520,40 740,78"
    doc.add(path(stem, fill="none", stroke=T.INK, stroke_width=5, stroke_linecap="round"))
    doc.add(kit.leaf(120, 118, 70, -40, fill=T.LEAF, **ink))
    doc.add(kit.leaf(210, 74, 64, 200, fill=T.LEAF, **ink))
    doc.add(kit.leaf(420, 90, 66, -20, fill=kit.lighten(T.LEAF, 0.35), **ink))
    doc.add(kit.leaf(530, 60, 62, 160, **ink))
    doc.add(kit.leaf(640, 70, 60, -30, **ink))
    doc.add(kit.flower(96, 86, 84, petals=8, fills=[T.CORAL, kit.lighten(T.CORAL, 0.35)], centre=T.SUN, **ink))
    doc.add(kit.flower(336, 62, 70, petals=10, fills=[T.LILAC, kit.lighten(T.LILAC, 0.4)], centre=T.SUN, **ink))
    # Half done: the petals on the left of this one are coloured, the rest still wait.
    half = [T.TEAL if i in (4, 5, 6, 7) else T.WHITE for i in range(9)]
    doc.add(kit.flower(596, 104, 78, petals=9, fills=half, centre=T.WHITE, **ink))
    doc.add(kit.brush(676, 150, scale=0.78, angle=-28, paint=T.TEAL))
    for i, (x, y) in enumerate([(208, 160), (470, 150), (268, 20), (706, 26)]):
        doc.add(circle(x, y, 7, fill=T.CONFETTI[i % 7], stroke=T.INK, stroke_width=3))


def main_button(doc, words):
    """The colouring book's button: the loudest thing on the screen."""
    w, h = doc.width, doc.height
    m = T.MARGIN
    x, y, bw, bh = m, m * 0.5, w - 2 * m, h - 2 * m
    r = bh / 2
    face = doc.linear([(0, "#E45A45"), (0.5, T.CORAL_DEEP), (1, "#B53C28")])
    doc.add(group([rrect(x, y, bw, bh, r, fill=face)], filter=doc.shadow(blur=14, dy=7, opacity=0.28)))
    doc.add(rrect(x + 6, y + 5, bw - 12, bh * 0.45, bh * 0.22, fill=T.WHITE, fill_opacity=0.14))
    # A palette disc on the left, with paint wells in the player's colours.
    cx, cy, pr = x + r, y + bh / 2, bh / 2 - 12
    doc.add(circle(cx, cy, pr, fill=T.PAPER))
    for i, c in enumerate([T.TEAL, T.SUN, T.LILAC, T.SKY, T.LEAF]):
        a = math.radians(-150 + i * 60)
        doc.add(circle(cx + math.cos(a) * pr * 0.56, cy + math.sin(a) * pr * 0.56, pr * 0.2, fill=c))
    doc.add(circle(cx + pr * 0.35, cy + pr * 0.4, pr * 0.16, fill=T.CORAL_DEEP))
    doc.add(kit.brush(cx + pr * 0.45, cy + pr * 0.05, scale=0.42, angle=40, paint=T.CORAL))
    T.readable(T.WHITE, T.CORAL_DEEP)
    left = cx + pr + 14
    # Two lines where the words are long, so that they read as large as the names of the games below.
    doc.text(words, (left, y + 14, x + bw - left - r * 0.95, bh - 28), 44, T.WHITE, lines=2)
    # A play chevron at the right end says "go".
    doc.icon(Icon.CHEVRON_RIGHT, x + bw - r * 0.62, cy, 30, T.WHITE, fill_opacity=0.85)
    return doc


def _mark(doc, kind, cx, cy, r, accent):
    """A small drawing of each game, in place of a stock icon."""
    if kind == "blocks":
        s = r * 0.42
        cells = [(-1, -1), (0, -1), (0, 0), (1, 0), (-1, 1)]
        for i, (i0, j0) in enumerate(cells):
            fill = [T.WHITE, kit.lighten(accent, 0.55), T.WHITE, kit.lighten(accent, 0.55), T.WHITE][i]
            doc.add(rrect(cx + i0 * s - s / 2 + 1, cy + j0 * s - s / 2 + 1, s - 3, s - 3, 4, fill=fill))
    elif kind == "hexagon":
        for k, (dx, dy) in enumerate([(0, 0), (-0.52, -0.3), (0.52, -0.3), (0, 0.6)]):
            fill = T.WHITE if k % 2 == 0 else kit.lighten(accent, 0.55)
            doc.add(polygon(kit.hexagon(cx + dx * r, cy + dy * r, r * 0.3), fill=fill))
    elif kind == "stars":
        doc.add(polygon(kit.star(cx - r * 0.22, cy + r * 0.12, r * 0.5), fill=T.WHITE))
        doc.add(polygon(kit.star(cx + r * 0.42, cy - r * 0.32, r * 0.3), fill=kit.lighten(accent, 0.6)))
    elif kind == "circles":
        doc.add(circle(cx, cy, r * 0.48, fill="none", stroke=T.WHITE, stroke_width=r * 0.12))
        for k in range(6):
            a = math.radians(k * 60 + 15)
            doc.add(path(f"M{cx + math.cos(a) * r * 0.54},{cy + math.sin(a) * r * 0.54} "
                         f"L{cx + math.cos(a) * r * 0.78},{cy + math.sin(a) * r * 0.78}",
                         stroke=T.WHITE, stroke_width=3))
            doc.add(circle(cx + math.cos(a) * r * 0.84, cy + math.sin(a) * r * 0.84, r * 0.1, fill=T.WHITE))
        doc.add(circle(cx, cy, r * 0.2, fill=kit.lighten(accent, 0.6)))


def game_button(doc, words, mark, accent):
    """A game of the column: a white card pill with the game's own mark on an accent disc and ink words."""
    w, h = doc.width, doc.height
    m = T.MARGIN
    x, y, bw, bh = m, m * 0.5, w - 2 * m, h - 2 * m
    r = bh / 2
    doc.add(group([rrect(x, y, bw, bh, r, fill=T.CARD)], filter=doc.shadow(blur=12, dy=6, opacity=0.18)))
    doc.add(rrect(x + 2, y + 2, bw - 4, bh - 4, r - 2, fill="none", stroke=accent, stroke_width=3, stroke_opacity=0.4))
    dr = bh / 2 - 9
    dcx, dcy = x + 9 + dr, y + bh / 2
    doc.add(circle(dcx, dcy, dr, fill=accent))
    _mark(doc, mark, dcx, dcy, dr, accent)
    left = dcx + dr + 12
    # The words end a clear gap before the chevron, so that a long name never runs into it.
    chevron = x + bw - r * 0.7
    doc.text(words, (left, y, chevron - 12 - 14 - left, bh), 40, T.readable(T.INK, T.CARD), lines=1)
    doc.icon(Icon.CHEVRON_RIGHT, chevron, dcy, 24, accent)
    return doc


def video_button(doc, reward):
    """The rewarded-video button: a coral disc with a play mark, and the coins it pays on a ribbon."""
    kit.disc_button(doc, Icon.PLAY, fill=T.CORAL_DEEP)
    w, h = doc.width, doc.height
    if reward:
        bw, bh = w * 0.66, 34
        doc.add(rrect((w - bw) / 2, h - bh - 4, bw, bh, bh / 2, fill=T.SUN, stroke=T.WHITE, stroke_width=3))
        doc.text(reward, ((w - bw) / 2, h - bh - 4, bw, bh), 24, T.readable(T.INK, T.SUN), lines=1)
    else:
        doc.add(circle(w * 0.78, h * 0.22, 18, fill=T.WHITE))
        doc.icon(Icon.HEART, w * 0.78, h * 0.22, 20, T.CORAL_DEEP)
    return doc


def app_icon(doc):
    """The window's icon: the garland's half-coloured flower on a paper tile, with the brush at work. Lines are heavy
    so that it still reads at a taskbar's 32 pixels."""
    w, h = doc.width, doc.height
    inset, r = w * 0.04, w * 0.22
    doc.add(group([rrect(inset, inset, w - 2 * inset, h - 2 * inset, r, fill=T.PAPER)],
                  filter=doc.shadow(blur=w * 0.02, dy=w * 0.01, opacity=0.25)))
    doc.add(rrect(inset, inset, w - 2 * inset, h - 2 * inset, r, fill="none", stroke=T.PAPER_EDGE,
                  stroke_width=w * 0.016))
    ink = dict(stroke=T.INK, width=w * 0.028)
    cx, cy, fr = w * 0.42, h * 0.45, w * 0.29
    doc.add(kit.leaf(cx - fr * 0.2, cy + fr * 0.75, w * 0.3, 150, fill=T.LEAF, **ink))
    # Petals on the left coloured, those on the right still waiting: what the app is for.
    fills = [T.WHITE, T.WHITE, T.WHITE, T.CORAL, T.SUN, T.TEAL, T.LILAC, T.SKY]
    doc.add(kit.flower(cx, cy, fr, petals=8, fills=fills, centre=T.SUN, inner=False, **ink))
    # The brush comes in from below right, its wet tip at the next white petal.
    doc.add(kit.brush(w * 0.7, h * 0.6, scale=w / 330, angle=145, paint=T.CORAL))
    return doc
