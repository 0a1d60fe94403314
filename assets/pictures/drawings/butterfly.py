"""A great butterfly with patterned wings over a meadow of flowers."""

from drawing import *


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "4.15")
    d.spokes(360, 380, 0, 720, 24, ["4.15", "2.15"])
    for x, y, c in [(70, 660, "0.10"), (190, 690, "6.11"), (530, 690, "2.10"), (660, 650, "8.11")]:
        d.petals(x, y, 6, 8, 60, 56, [c], tip=0.45)
        d.shape(circle(x, y, 18), "2.8")
    for s in (-1, 1):
        upper = smooth([(360, 330), (360 + s * 120, 110), (360 + s * 300, 80), (360 + s * 330, 200),
                        (360 + s * 250, 340)])
        d.subject(upper, "14.10")
        with d.inside(upper, OUTLINE):
            d.rings(360 + s * 220, 180, [120, 84, 50], ["14.10", "2.10", "0.10"])
            d.spokes(360, 330, 0, 420, 9, ["14.10", "14.12"], degrees=200 if s < 0 else -70, line=FINE)
            d.rings(360 + s * 220, 180, [84, 50, 22], ["2.10", "0.10", "14.6"])
        lower = smooth([(360, 350), (360 + s * 260, 360), (360 + s * 270, 520), (360 + s * 150, 580),
                        (360 + s * 60, 500)])
        d.subject(lower, "4.10")
        with d.inside(lower, OUTLINE):
            d.scales(lower, (360 + min(0, s * 300), 340, 360 + max(0, s * 300), 600), 40, ["4.10", "4.12", "14.12"])
            d.shape(circle(360 + s * 180, 460, 40), "2.11")
    body = ellipse(360, 380, 30, 160)
    d.subject(body, "15.8")
    with d.inside(body, OUTLINE):
        d.stripes((330, 220, 390, 540), 34, ["15.8", "15.10"])
    d.subject(circle(360, 205, 38), "15.8")
    for s in (-1, 1):
        d.line(smooth([(360 + s * 14, 175), (360 + s * 40, 110), (360 + s * 70, 80)], closed=False), LINE)
        d.shape(circle(360 + s * 74, 74, 16), "0.9", LINE)
        d.shape(circle(360 + s * 14, 200, 9), "7.15", FINE)
