"""A peacock with its tail spread in a fan of eyed feathers."""

from drawing import *


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "3.15")
    # The fan: rows of feathers, each with an eye.
    for ring, (r, n, c) in enumerate([(320, 11, "11.9"), (235, 9, "12.9"), (155, 7, "11.10")]):
        for i in range(n):
            a = 180 + (i + 0.5) * 180 / n
            x, y = polar(360, 500, r, a)
            d.shape(drop(x, y, 52 - ring * 6, a + 180), c)
            d.shape(circle(x, y, 30 - ring * 3), "12.10", FINE)
            d.shape(circle(x, y, 15 - ring), "13.8", FINE)
    # Ground with grass.
    ground = rect(-10, 560, 740, 180)
    d.shape(ground, "3.10")
    with d.inside(ground):
        for x in range(-20, 740, 40):
            d.shape(polygon([(x, 740), (x + 20, 600 + (x * 7) % 40), (x + 40, 740)]), "3.9" if x % 80 else "3.11")
    # Legs, body, neck, head and crest.
    for x in (330, 390):
        d.subject(rect(x - 7, 560, 14, 110), "1.9", LINE)
        d.subject(polygon([(x - 30, 680), (x + 30, 680), (x, 660)]), "1.9", LINE)
    body = ellipse(360, 500, 90, 110)
    d.subject(body, "4.8")
    with d.inside(body, OUTLINE):
        d.scales(body, (270, 400, 450, 620), 30, ["4.8", "4.10"], line=FINE)
    d.subject(ribbon([(360, 420), (350, 330), (370, 250)], 54, 0.8), "4.8")
    head = circle(372, 230, 44)
    d.subject(head, "4.8")
    d.shape(ellipse(382, 224, 22, 14), "7.15", FINE)
    d.shape(circle(386, 224, 8), "15.3", FINE)
    d.subject(polygon([(410, 226), (450, 240), (410, 250)]), "1.9", LINE)
    for k in (-24, 0, 24):
        x, y = polar(370, 190, 60, -90 + k)
        d.line(polyline([(370, 190), (x, y)]), FINE)
        d.subject(circle(x, y, 12), "4.10", FINE)
