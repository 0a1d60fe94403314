"""A boy flying a diamond kite on a windy hill, its tail of bows across the sky."""

from drawing import *
from figures import face, hand


def draw(d):
    sky = rect(-10, -10, 740, 740)
    d.shape(sky, "4.14")
    d.spokes(90, 90, 60, 150, 12, ["2.11", "2.13"])
    d.rings(90, 90, [60, 36], ["2.9", "1.10"])
    for x, y in [(130, 320), (560, 360)]:
        for k in range(4):
            d.shape(circle(x + (k - 1.5) * 44, y - (24 if k in (1, 2) else 0), 38), "7.15")
    hill = smooth([(-20, 560), (200, 500), (500, 520), (740, 470), (740, 740), (-20, 740)])
    d.shape(hill, "3.10")
    with d.inside(hill):
        d.stripes((-20, 470, 740, 740), 50, ["3.10", "3.11"], amplitude=14, period=260)
    for x, y, c in [(420, 640, "0.11"), (560, 610, "6.12"), (660, 660, "2.10"), (80, 650, "8.12")]:
        d.petals(x, y, 5, 8, 46, 48, [c], tip=0.45)
        d.shape(circle(x, y, 14), "2.8", FINE)
    # Kite, with its tail of bows and the line to the boy's hand.
    d.line(smooth([(270, 430), (390, 300), (500, 200)], closed=False), FINE)
    kite = polygon([(500, 60), (600, 150), (500, 300), (420, 150)])
    d.subject(kite, "0.9")
    with d.inside(kite, OUTLINE):
        corners = [(500, 60), (600, 150), (500, 300), (420, 150)]
        for i, c in enumerate(["0.9", "2.9", "4.9", "3.9"]):
            d.shape(polygon([(500, 150), corners[i], corners[(i + 1) % 4]]), c)
        d.shape(regular(500, 150, 30, 4, 0), "7.15", FINE)
    tail = [(500, 300), (470, 370), (520, 440), (480, 500), (540, 560)]
    d.line(smooth(tail, closed=False), LINE)
    for i, (x, y) in enumerate(tail[1:]):
        for s in (-1, 1):
            d.shape(polygon([(x, y), (x + s * 56, y - 28), (x + s * 56, y + 28)]), ["0.11", "2.11", "6.11"][i % 3])
        d.shape(circle(x, y, 13), "7.15", FINE)
    # The boy: legs, shirt, arm up to the line, cap.
    for x in (200, 250):
        d.subject(rect(x - 20, 560, 40, 110, 12), "13.9")
        d.subject(ellipse(x + 8, 670, 32, 16), "0.8")
    shirt = rect(170, 410, 110, 170, 30)
    d.subject(shirt, "2.10")
    with d.inside(shirt, OUTLINE):
        d.stripes((170, 410, 280, 580), 34, ["2.10", "0.10"])
    d.subject(ribbon([(260, 440), (290, 420), (275, 400)], 30), "2.10")
    hand(d, 272, 430, 22)
    face(d, 225, 350, 70)
    d.subject("M160,330 A66,60 0 0,1 290,330 Z", "12.9")
    d.subject(ribbon([(280, 325), (330, 330)], 18), "12.8", LINE)
