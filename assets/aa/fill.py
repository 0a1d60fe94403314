"""The filling game's guide pages: a circle of empty needles, a ball rising to a free tip and the column below."""

import math

from hpassets.svg import circle, el
from hpassets.table import Words, image
import kit
import theme as T


def fill_scene(doc, box, full):
    """The game as a guide page shows it; with `full`, the rising ball heads for a tip that already holds a ball."""
    x, y, w, h = box
    cx, cy, r = x + w / 2, y + h * 0.3, min(w, h) * 0.12
    angles = (-90, 30, 150, 230)
    for i, a in enumerate(angles):
        t = math.radians(a)
        tx, ty = cx + math.cos(t) * r * 2.6, cy - math.sin(t) * r * 2.6
        doc.add(el("line", x1=cx, y1=cy, x2=tx, y2=ty, stroke=T.BALLS[i], stroke_width=3))
        if i == 0 and full or i in (1, 2):
            doc.add(circle(tx, ty, 18, fill=T.BALLS[i]))
    doc.add(circle(cx, cy, r, fill=T.BALLS[1]))
    doc.text("2", (cx - r, cy - r, 2 * r, 2 * r), 56, T.WHITE, lines=1)
    rise = cy + r * 2.6 + 60
    doc.add(circle(cx, rise, 18, fill=T.BALLS[4], fill_opacity=0.55))
    doc.add(el("line", x1=cx, y1=rise - 26, x2=cx, y2=rise - 56, stroke=T.INK_SOFT, stroke_width=3,
               stroke_dasharray="6 6"))
    for k in range(2):
        doc.add(circle(cx, rise + 90 + 48 * k, 18, fill=T.BALLS[(k + 5) % 7]))
    kit.hand(doc, cx + 80, rise + 110, 0.8)
    return doc


ASSETS = [
    image(f"GuideFF/{n}.png", kit.guide_page, (720, 1280), words=Words(key),
          scene=lambda doc, box, full=full: fill_scene(doc, box, full))
    for n, key, full in ((1, "aa.guide.fill", False), (2, "aa.guide.full", True))
]


def tip_card(doc, words, button_height):
    """A card whose words keep to the part above the button the game lays over its foot."""
    kit.panel(doc)
    top = 24
    doc.text(words, (36, top, doc.width - 72, doc.height - button_height - top - 24), T.TYPE["label"], T.INK, lines=3)
    return doc
