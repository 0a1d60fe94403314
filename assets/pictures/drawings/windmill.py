"""A windmill in a field of tulip rows, its sails of lattice turning."""

from drawing import *


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "4.14")
    d.spokes(360, 200, 0, 700, 20, ["4.14", "4.15"])
    # Rows of flowers down to the front.
    for k, c in enumerate(["0.10", "2.10", "6.11", "1.10"]):
        y = 520 + 55 * k
        field = polygon([(-10, y), (730, y - 10), (730, y + 55), (-10, y + 55)])
        d.shape(field, "3.10" if k % 2 else "3.11")
        for x in range(20 + 30 * (k % 2), 720, 70):
            d.shape(ellipse(x, y + 25, 22, 18), c, FINE)
    # The mill: a tapering body of planks, a door, a balcony.
    body = polygon([(270, 540), (310, 250), (410, 250), (450, 540)])
    d.subject(body, "1.12")
    with d.inside(body, OUTLINE):
        d.stripes((260, 250, 460, 540), 36, ["1.12", "1.13"], degrees=0)
        d.shape(rect(330, 440, 60, 100, 30), "9.9")
        d.shape(circle(360, 340, 26), "12.13")
    d.subject(rect(250, 400, 220, 24, 6), "9.11")
    cap = smooth([(290, 260), (360, 180), (430, 260)])
    d.subject(cap, "0.9")
    # Four sails of lattice.
    for a in (20, 110, 200, 290):
        tip = polar(360, 215, 250, a)
        base = polar(360, 215, 60, a)
        side = polar(tip[0], tip[1], 60, a + 90)
        side0 = polar(base[0], base[1], 60, a + 90)
        sail = polygon([base, tip, side, side0])
        d.subject(sail, "7.15")
        with d.inside(sail, OUTLINE):
            d.tiles((40, -100, 680, 520), 34, ["7.15", "0.12"], kind="square", line=FINE, degrees=a)
        d.subject(ribbon([(360, 215), tip], 14), "9.9", LINE)
    d.subject(circle(360, 215, 26), "2.9")
