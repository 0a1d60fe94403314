"""A gingerbread house with icing, sweets on the roof and a path of candy."""

from drawing import *


def draw(d):
    bg = rect(-10, -10, 740, 740)
    d.shape(bg, "8.14")
    with d.inside(bg):
        d.tiles((0, 0, 720, 720), 80, ["8.14", "7.15"], kind="diamond", line=FINE)
    d.shape(rect(-10, 600, 740, 140), "7.15")
    # Walls.
    wall = rect(160, 330, 400, 280)
    d.subject(wall, "1.5")
    with d.inside(wall, OUTLINE):
        d.shape(rect(310, 450, 100, 170, 50), "1.3")
        d.shape(circle(390, 540, 9), "2.9", FINE)
        for x in (190, 450):
            win = rect(x, 390, 80, 80, 10)
            d.shape(win, "2.12")
            with d.inside(win):
                d.tiles((x, 390, x + 80, 470), 40, ["2.12", "2.13"], line=LINE)
        for i in range(9):
            d.shape(circle(170 + 48 * i, 340, 22), "7.15", FINE)
        for x in range(185, 560, 60):
            d.shape(circle(x, 580, 14), ["0.9", "3.9", "4.10"][(x // 60) % 3], FINE)
    # Roof with icing drips and sweets.
    roof = polygon([(120, 350), (360, 130), (600, 350)])
    drips = [(120, 350)] + [(140 + 40 * k, 350 + (26 if k % 2 else 6)) for k in range(12)] + [(600, 350)]
    d.subject(smooth([(96, 340), (360, 122), (624, 340)] + list(reversed(drips)), closed=True), "7.15")
    d.subject(roof, "1.4")
    with d.inside(roof, OUTLINE):
        d.tiles((120, 130, 600, 350), 50, ["1.4", "1.6"], kind="diamond", line=FINE)
        for x, y, c in [(360, 220, "0.9"), (300, 290, "4.10"), (420, 290, "2.9"), (240, 330, "3.9"),
                        (480, 330, "6.11")]:
            d.shape(circle(x, y, 22), c, LINE)
    # Candy canes and a lollipop beside the house, sweets along the path.
    for x in (100, 620):
        cane = ribbon([(x, 640), (x, 480), (x + 20, 440), (x + 50, 450), (x + 56, 480)], 30)
        d.subject(cane, "7.15")
        with d.inside(cane, OUTLINE):
            d.stripes((x - 30, 420, x + 80, 660), 24, ["0.9", "7.15"], degrees=45)
    for i, x in enumerate(range(250, 480, 80)):
        d.shape(ellipse(x, 670, 34, 20), ["6.12", "4.12", "2.11"][i % 3])
