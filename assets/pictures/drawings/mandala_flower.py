"""A great layered flower seen from above, eight kinds of petal ring."""

from drawing import *


def draw(d):
    d.spokes(360, 360, 0, 520, 32, ["14.14", "14.15"])
    d.petals(360, 360, 16, 200, 345, 70, ["14.11", "14.12"], degrees=11.25, tip=0.05)
    d.subject(circle(360, 360, 300), "14.10")
    d.petals(360, 360, 16, 150, 300, 95, ["14.9", "14.10"], tip=0.35, line=LINE)
    d.subject(circle(360, 360, 210), "8.12")
    with d.inside(circle(360, 360, 210), OUTLINE):
        d.petals(360, 360, 12, 100, 220, 110, ["8.10", "8.13"], degrees=15, tip=0.45)
    d.spokes(360, 360, 110, 140, 24, ["2.10", "1.11"], line=FINE)
    d.petals(360, 360, 8, 30, 115, 70, ["0.12", "0.10"], degrees=22.5, tip=0.2)
    d.rings(360, 360, [48, 26], ["2.8", "1.9"])
    for i in range(4):
        cx, cy = [(40, 40), (680, 40), (40, 680), (680, 680)][i]
        d.petals(cx, cy, 8, 14, 58, 36, ["14.13"], tip=0.4)
        d.shape(circle(cx, cy, 18), "2.10")
