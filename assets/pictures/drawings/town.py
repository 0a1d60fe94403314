"""A row of tall town houses by a canal, each with its own gable and windows."""

from drawing import *


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "12.14")
    d.shape(circle(620, 90, 50), "2.10")
    canal = rect(-10, 570, 740, 170)
    d.shape(canal, "12.10")
    with d.inside(canal):
        d.stripes((-10, 570, 730, 740), 34, ["12.10", "12.12"], amplitude=8, period=90)
    d.shape(rect(-10, 540, 740, 30), "15.12")
    houses = [(0, 150, "0.12", "step"), (150, 140, "12.11", "bell"), (290, 150, "2.11", "point"),
              (440, 130, "3.11", "step"), (570, 150, "14.12", "bell")]
    for i, (x, w, colour, gable) in enumerate(houses):
        top = 200 + 30 * (i % 2)
        front = rect(x, top, w, 540 - top)
        d.subject(front, colour)
        with d.inside(front, OUTLINE):
            for row in range(3):
                for col in range(2):
                    wx = x + 20 + col * (w / 2)
                    wy = top + 30 + row * 90
                    if row == 2 and col == 0:
                        d.shape(rect(wx, wy, w / 2 - 30, 110, 20), "1.5")
                    else:
                        d.shape(rect(wx, wy, w / 2 - 40, 60, 6), "7.15")
                        d.line(polyline([(wx + (w / 2 - 40) / 2, wy), (wx + (w / 2 - 40) / 2, wy + 60)]), FINE)
        if gable == "step":
            pts = [(x, top)]
            for k in range(3):
                pts += [(x + 20 * k + 15, top - 40 * k), (x + 20 * k + 15, top - 40 * (k + 1))]
            pts += [(x + w - 75, top - 120)]
            pts += [(2 * x + w - px, py) for px, py in reversed(pts)]
            d.subject(polygon(pts), colour)
        elif gable == "bell":
            d.subject(smooth([(x, top + 2), (x + 20, top - 60), (x + w / 2, top - 130), (x + w - 20, top - 60),
                              (x + w, top + 2)]), colour)
        else:
            d.subject(polygon([(x - 8, top + 4), (x + w / 2, top - 120), (x + w + 8, top + 4)]), colour)
        d.shape(circle(x + w / 2, top - 50, 20), "7.15", LINE)
    # A little boat on the canal.
    d.shape(smooth([(200, 620), (420, 620), (380, 670), (240, 670)]), "0.9")
    d.shape(rect(280, 590, 60, 30, 8), "2.11")
