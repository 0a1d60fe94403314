"""A lion's face in a mane of petal-shaped locks, with a savanna sun behind."""

from drawing import *


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "1.13")
    d.spokes(360, 360, 0, 560, 24, ["1.13", "2.13"])
    d.shape(rect(-10, 620, 740, 120), "10.11")
    for x in (90, 630):
        d.shape(ribbon([(x, 740), (x + 10, 560)], 30), "1.4")
        for k in (-1, 0, 1):
            d.shape(ellipse(x + 10 + k * 60, 540 - (0 if k else 20), 70, 30), "11.9")
    # Mane: two rings of locks.
    d.petals(360, 360, 18, 120, 320, 110, ["1.8", "1.10"], tip=0.3, subject=True)
    d.petals(360, 360, 18, 100, 260, 100, ["1.6", "1.9"], degrees=10, tip=0.3, subject=True)
    # Ears and face.
    for s in (-1, 1):
        d.subject(circle(360 + s * 120, 230, 50), "2.10")
        d.shape(circle(360 + s * 120, 230, 28), "1.12", LINE)
    face = smooth([(220, 320), (260, 220), (360, 190), (460, 220), (500, 320), (460, 440), (360, 500),
                   (260, 440)])
    d.subject(face, "2.10")
    with d.inside(face, OUTLINE):
        d.shape(smooth([(300, 360), (360, 340), (420, 360), (430, 440), (360, 480), (290, 440)]), "2.13")
        for s in (-1, 1):
            d.shape(ellipse(360 + s * 60, 300, 26, 22), "7.15", LINE)
            d.shape(circle(360 + s * 60, 302, 12), "1.4", FINE)
            for k in range(3):
                d.shape(circle(360 + s * (30 + 20 * k), 410 + 8 * k, 5), "1.6", FINE)
        d.shape(polygon([(330, 350), (390, 350), (360, 385)]), "8.9")
        d.line(polyline([(360, 385), (360, 420)]), LINE)
        d.shape(smooth([(320, 430), (360, 420), (400, 430), (360, 465)]), "0.11")
