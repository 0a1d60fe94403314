"""A princess in a gown of flounces, crown and long hair, on a palace balcony."""

from drawing import *
from figures import face, hand


def draw(d):
    wall = rect(-10, -10, 740, 740)
    d.shape(wall, "14.15")
    with d.inside(wall):
        d.tiles((0, 0, 720, 720), 120, ["14.15", "8.15"], kind="brick", line=FINE)
    window = "M150,560 L150,200 A210,210 0 0,1 570,200 L570,560 Z"
    d.shape(window, "4.13")
    with d.inside(window):
        d.spokes(360, 200, 0, 400, 12, ["4.13", "4.14"])
    d.shape(window, None, LINE + 2)
    # Hair behind, then the gown of four flounces.
    d.subject(smooth([(280, 160), (440, 160), (470, 300), (450, 420), (270, 420), (250, 300)]), "2.9")
    for k, (w, y, c) in enumerate([(400, 540, "8.10"), (340, 475, "8.12"), (280, 415, "8.10"), (220, 360, "8.13")]):
        flounce = smooth([(360 - w * 0.35, y - 80), (360 + w * 0.35, y - 80), (360 + w / 2, y + 40),
                          (360 - w / 2, y + 40)])
        d.subject(flounce, c)
        with d.inside(flounce, OUTLINE):
            for i in range(6):
                d.shape(circle(360 - w / 2 + i * w / 5, y + 40, w / 10 + 6), "7.15", FINE)
    d.subject(rect(310, 290, 100, 120, 30), "8.9")
    with d.inside(rect(310, 290, 100, 120, 30), OUTLINE):
        d.tiles((310, 290, 410, 410), 60, ["8.9", "8.11"], kind="diamond", line=FINE)
    for s in (-1, 1):
        d.subject(ribbon([(360 + s * 50, 310), (360 + s * 90, 380), (360 + s * 60, 430)], 26), "1.14")
        hand(d, 360 + s * 58, 432, 20)
    face(d, 360, 220, 80)
    d.shape(smooth([(290, 200), (320, 150), (360, 140), (400, 150), (430, 200), (390, 180), (360, 190),
                    (330, 180)]), "2.9")
    crown = polygon([(300, 150), (300, 80), (330, 110), (360, 60), (390, 110), (420, 80), (420, 150)])
    d.subject(crown, "2.8")
    for x in (330, 360, 390):
        d.shape(circle(x, 132, 12), ["0.9", "4.9", "0.9"][(x // 30) % 3], FINE)
    # The balcony rail of balusters and flower pots.
    d.shape(rect(-10, 640, 740, 100), "7.13")
    for x in range(10, 720, 60):
        d.shape(smooth([(x, 640), (x + 40, 640), (x + 30, 690), (x + 40, 740), (x, 740), (x + 10, 690)]), "7.15")
    d.shape(rect(-10, 620, 740, 26), "7.11")
