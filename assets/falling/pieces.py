"""The falling-piece games in the block games' night mood: pills and viruses, the pill board's well and the arrow
buttons the three games steer with."""

import math

from hpassets.svg import circle, group, path, polygon, rrect
import kit
import theme as T
from blocks import pieces as B

PILL_COLOURS = [T.JEWELS[0], T.JEWELS[3], T.JEWELS[4]]
MARKS = ["dot", "triangle", "square"]


def virus(doc, colour, mark, frame=1):
    """A round germ with little feet, its colour's mark for a face; the second frame has its feet out."""
    w, h = doc.width, doc.height
    cx, cy, r = w / 2, h / 2, w * 0.34
    reach = 1.28 if frame == 2 else 1.16
    for k in range(8):
        a = k * 3.14159 / 4
        x, y = cx + math.cos(a) * r * reach, cy + math.sin(a) * r * reach
        doc.add(circle(x, y, w * 0.07, fill=kit.darken(colour, 0.25)))
    doc.add(circle(cx, cy, r, fill=colour, stroke=kit.darken(colour, 0.4), stroke_width=2))
    doc.add(circle(cx - r * 0.3, cy - r * 0.35, r * 0.25, fill=T.WHITE, fill_opacity=0.45))
    B._mark(doc, mark, cx, cy + r * 0.1, r * 0.38, kit.darken(colour, 0.45))
    return doc


def pill_half(doc, colour, side):
    """One half of a pill lying across: rounded on its outer side, flat where it meets the other half."""
    w, h = doc.width, doc.height
    r = h * 0.4
    top, bottom = h / 2 - r, h / 2 + r
    if side == "left":
        d = f"M{w},{top} L{r + 2},{top} A{r},{r} 0 0 0 {r + 2},{bottom} L{w},{bottom} Z"
    elif side == "right":
        d = f"M0,{top} L{w - r - 2},{top} A{r},{r} 0 0 1 {w - r - 2},{bottom} L0,{bottom} Z"
    else:
        doc.add(circle(w / 2, h / 2, r, fill=colour, stroke=kit.darken(colour, 0.4), stroke_width=2))
        doc.add(circle(w / 2 - r * 0.3, h / 2 - r * 0.35, r * 0.3, fill=T.WHITE, fill_opacity=0.5))
        return doc
    doc.add(path(d, fill=colour, stroke=kit.darken(colour, 0.4), stroke_width=2))
    doc.add(rrect(w * 0.2, top + 4, w * 0.6, r * 0.45, r * 0.2, fill=T.WHITE, fill_opacity=0.4))
    return doc


def well(doc):
    """The pill board: a dark well of 10 by 20 sunken cells, 44 apart, inside a glowing rim."""
    w, h = doc.width, doc.height
    doc.add(rrect(0, 0, w, h, 12, fill=T.NIGHT_PANEL, stroke=T.NIGHT_EDGE, stroke_width=3))
    for r in range(20):
        for c in range(10):
            doc.add(rrect(5 + c * 44 + 2, 5 + r * 44 + 2, 40, 40, 7, fill=T.NIGHT_DEEP))
    return doc


def column_well(doc, cols, rows, pitch, inset=4):
    """A board of `cols` by `rows` sunken cells `pitch` apart."""
    w, h = doc.width, doc.height
    doc.add(rrect(0, 0, w, h, 12, fill=T.NIGHT_PANEL, stroke=T.NIGHT_EDGE, stroke_width=3))
    for r in range(rows):
        for c in range(cols):
            doc.add(rrect(inset + c * pitch + 2, inset + r * pitch + 2, pitch - 4, pitch - 4, pitch * 0.16,
                          fill=T.NIGHT_DEEP))
    return doc


def burst_star(doc):
    doc.add(polygon(kit.star(doc.width / 2, doc.height / 2, doc.width * 0.46, 0.42), fill=T.NIGHT_GOLD,
                    stroke=T.WHITE, stroke_width=2))
    return doc


def arrow_button(doc, icon, color=T.NIGHT_GOLD):
    return B.night_button(doc, icon, color=color)


def layout_choice(doc, left, right):
    """A small picture of the play area with the buttons on the left, the right or both sides."""
    w, h = doc.width, doc.height
    doc.add(rrect(2, 2, w - 4, h - 4, 12, fill=T.NIGHT_DEEP, stroke=T.NIGHT_EDGE, stroke_width=3))
    doc.add(rrect(w * 0.3, h * 0.15, w * 0.4, h * 0.7, 6, fill=T.NIGHT_PANEL))
    for on, x in ((left, w * 0.15), (right, w * 0.85)):
        if on:
            doc.add(circle(x, h * 0.38, w * 0.08, fill=T.NIGHT_GOLD))
            doc.add(circle(x, h * 0.64, w * 0.08, fill=T.NIGHT_GOLD))
    return doc


def tick(doc):
    w, h = doc.width, doc.height
    doc.add(circle(w / 2, h / 2, w / 2 - 3, fill=T.JEWELS[3], stroke=T.WHITE, stroke_width=3))
    doc.add(path(f"M{w * 0.28},{h * 0.52} L{w * 0.44},{h * 0.68} L{w * 0.74},{h * 0.34}", fill="none", stroke=T.WHITE,
                 stroke_width=w * 0.1, stroke_linecap="round", stroke_linejoin="round"))
    return doc


def warning_line(doc):
    w, h = doc.width, doc.height
    for x in range(0, int(w), 24):
        doc.add(rrect(x, h / 2 - 3, 14, 6, 3, fill="#FF7FA0"))
    return doc


def guide_well(doc, box):
    """A board of 10 by 16 sunken cells, as large as fits in `box` and centred across it; answers its corner and
    cell size."""
    x, y, bw, bh = box
    cell = min(bw / 10, bh / 16)
    x += (bw - cell * 10) / 2
    doc.add(rrect(x - 8, y - 8, cell * 10 + 16, cell * 16 + 16, 14, fill=T.NIGHT_PANEL))
    for r in range(16):
        for c in range(10):
            doc.add(rrect(x + c * cell + 2, y + r * cell + 2, cell - 4, cell - 4, cell * 0.18, fill=T.NIGHT_DEEP))
    return x, y, cell


def pill_scene(doc, box, lit=False):
    """A small pill board for the guide: viruses at the bottom, a pill falling, a line of four lit."""
    x, y, cell = guide_well(doc, box)
    for r, c, k in ((15, 1, 0), (14, 3, 1), (15, 6, 2), (13, 8, 0), (12, 2, 2), (15, 4, 1), (14, 4, 1)):
        doc.add(circle(x + (c + 0.5) * cell, y + (r + 0.5) * cell, cell * 0.36, fill=PILL_COLOURS[k]))
    doc.add(rrect(x + 4 * cell + 4, y + 3 * cell + 6, cell * 2 - 8, cell - 12, cell / 2 - 6, fill=PILL_COLOURS[1]))
    doc.add(rrect(x + 4 * cell + 4, y + 3 * cell + 6, cell - 4, cell - 12, cell / 2 - 6, fill=PILL_COLOURS[0]))
    if lit:
        doc.add(rrect(x + 4 * cell, y + 12 * cell, cell, cell * 4, cell / 2, fill=T.WHITE, fill_opacity=0.35))
        for r in range(12, 14):
            doc.add(circle(x + 4.5 * cell, y + (r + 0.5) * cell, cell * 0.36, fill=PILL_COLOURS[1]))
    return doc


def ghost_cell(doc):
    """Where the falling piece will land: a bright outline of a cell."""
    w, h = doc.width, doc.height
    doc.add(rrect(3, 3, w - 6, h - 6, w * 0.18, fill=T.WHITE, fill_opacity=0.12, stroke=T.WHITE, stroke_width=3,
                  stroke_opacity=0.7))
    return doc


def board_rim(doc):
    """The stacking board's rim: a glowing edge round a clear middle, so that the cells below show through."""
    return B.board_frame(doc)


def fall_scene(doc, box, lit=False):
    """A small colour-blocks board for the guide: the waiting row on top, a low stack, a group of three lit."""
    x, y, bw, bh = box
    cell = min(bw / 6, bh / 9)
    x += (bw - cell * 6) / 2
    doc.add(rrect(x - 8, y - 8, cell * 6 + 16, cell * 9 + 16, 14, fill=T.NIGHT_PANEL))
    top = [0, 3, 4, 1, 5, 2]
    stack = [[1, 2, 0, 3, 4, 1], [4, 4, 2, 0, 1, 3], [2, 0, 4, 1, 3, 3]]
    for c in range(6):
        doc.add(rrect(x + c * cell + 3, y + 3, cell - 6, cell - 6, cell * 0.18, fill=T.JEWELS[[0, 1, 3, 4, 6, 2][top[c]]]))
    for r, row in enumerate(stack):
        for c, k in enumerate(row):
            yy = y + (8 - r) * cell
            doc.add(rrect(x + c * cell + 3, yy + 3, cell - 6, cell - 6, cell * 0.18,
                          fill=T.JEWELS[[0, 1, 3, 4, 6, 2][k]]))
    if lit:
        for c, r in ((0, 1), (1, 1), (4, 2)):
            doc.add(rrect(x + c * cell, y + (8 - r) * cell, cell, cell, cell * 0.2, fill=T.WHITE, fill_opacity=0.4))
    return doc


def stack_scene(doc, box, lit=False):
    """A small stacking board for the guide: a piece falling over a ragged stack; lit, the row it fills shines."""
    x, y, cell = guide_well(doc, box)

    def block(r, c, k):
        doc.add(rrect(x + c * cell + 3, y + r * cell + 3, cell - 6, cell - 6, cell * 0.18, fill=T.JEWELS[k]))
        doc.add(rrect(x + c * cell + 7, y + r * cell + 7, cell - 14, cell * 0.22, cell * 0.1, fill=T.WHITE,
                      fill_opacity=0.35))

    # Rows counted from the top of the picture; the gaps of the lowest two rows take the piece.
    stack = {15: [0, 3, 3, 4, 4, None, 5, 1, 1, 0], 14: [0, None, 3, 4, None, None, None, 5, 1, None],
             13: [None, None, None, 4, None, None, None, 5, None, None]}
    for r, row in stack.items():
        for c, k in enumerate(row):
            if k is not None:
                block(r, c, k)
    if lit:
        doc.add(rrect(x, y + 15 * cell, cell * 10, cell, cell * 0.2, fill=T.WHITE, fill_opacity=0.35))
        for r, c in ((14, 4), (14, 5), (14, 6), (15, 5)):
            block(r, c, 6)
    else:
        # The T-shaped piece above the gap, with an arrow down the path it will take.
        for r, c in ((5, 4), (5, 5), (5, 6), (6, 5)):
            block(r, c, 6)
        for r in range(8, 12):
            doc.add(circle(x + 5.5 * cell, y + (r + 0.5) * cell, cell * 0.12, fill=T.NIGHT_GOLD, fill_opacity=0.7))
    return doc
