"""The star game's guide pages: a small drawn board of stars, with the group to tap lit (page 1), the score band and
its target (page 2), and the item row (page 3)."""

from hpassets.svg import polygon, rrect
import kit
import theme as T

COLOURS = ["#00B9FF", "#32BE28", "#AF23FF", "#BE1414", "#F0DC00"]


def star_scene(doc, box, page):
    x, y, bw, bh = box
    side = min(bw, bh)
    x += (bw - side) / 2
    cell = side / 8
    doc.add(rrect(x - 8, y - 8, side + 16, side + 16, 14, fill=T.NIGHT_PANEL))
    lit = {(2, 3), (3, 3), (3, 4), (4, 4)} if page == 1 else set()
    for r in range(8):
        for c in range(8):
            colour = COLOURS[(r * 3 + c * 2 + (r * c) % 3) % 5]
            if (c, r) in lit:
                colour = COLOURS[2]
            cx, cy = x + c * cell + cell / 2, y + r * cell + cell / 2
            doc.add(polygon(kit.star(cx, cy, cell * 0.44, 0.55), fill=colour,
                            fill_opacity=1 if not lit or (c, r) in lit else 0.45))
    if page == 2:
        doc.add(rrect(x, y - 4, side, cell * 1.1, cell * 0.3, fill=T.NIGHT_GOLD, fill_opacity=0.35))
    if page == 3:
        for k in range(5):
            doc.add(rrect(x + k * side / 5 + 10, y + side - cell * 1.1, side / 5 - 20, cell, cell * 0.4,
                          fill=kit.lighten(T.NIGHT_PANEL, 0.3)))
    return doc
