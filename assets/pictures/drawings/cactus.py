"""A blooming cactus in a painted pot on a shelf, with a window of tiles."""

from drawing import *


def draw(d):
    # The window behind: a frame, panes and sky.
    d.shape(rect(80, 40, 560, 400, 30), "12.13")
    with d.inside(rect(80, 40, 560, 400, 30)):
        d.tiles((80, 40, 640, 440), 80, ["12.13", "12.14"], line=FINE)
    d.shape(rect(80, 40, 560, 400, 30), None, OUTLINE)
    d.shape(rect(-10, 560, 740, 40), "1.10")
    wall = rect(-10, 600, 740, 130)
    with d.inside(wall):
        d.tiles((-10, 600, 730, 730), 60, ["1.12", "1.14", "1.11"], kind="brick", line=LINE)
    # Arms and body of the cactus, each ribbed.
    parts = [rect(170, 330, 160, 64, 32), rect(170, 200, 70, 190, 35), rect(400, 300, 150, 64, 32),
             rect(480, 230, 70, 130, 35), rect(290, 130, 140, 380, 70)]
    for i, part in enumerate(parts):
        d.subject(part, "11.9" if i % 2 else "11.8")
        with d.inside(part, OUTLINE):
            d.stripes((100, 100, 620, 560), 35, ["11.9", "11.11"] if i % 2 else ["11.8", "11.10"], degrees=90)
    # Blossoms on top.
    for x, y, r, c in [(360, 130, 62, ["0.9", "0.11"]), (205, 190, 48, ["8.10", "8.12"]),
                       (515, 220, 48, ["1.9", "1.11"])]:
        d.petals(x, y, 6, r * 0.2, r * 1.25, r * 0.95, c, tip=0.4, subject=True)
        d.subject(circle(x, y, r * 0.38), "2.9", LINE)
    # The pot with zigzag bands.
    pot = polygon([(230, 480), (490, 480), (460, 640), (260, 640)])
    d.subject(pot, "1.9")
    with d.inside(pot, OUTLINE):
        for y, c in [(520, "1.12"), (580, "12.10")]:
            pts = [(220 + 30 * i, y + (18 if i % 2 else -18)) for i in range(11)]
            d.shape(band_between(pts, [(x, y + 34) for x, y in pts]), c)
    d.subject(rect(210, 460, 300, 44, 14), "1.8")
