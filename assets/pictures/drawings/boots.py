"""A pair of rain boots with patterns, an umbrella and puddles."""

from drawing import *


def boot(d, x, colour, pattern):
    b = smooth([(x - 60, 220), (x + 60, 220), (x + 66, 520), (x + 170, 560), (x + 180, 640), (x - 70, 640),
                (x - 70, 400)])
    d.subject(b, colour)
    with d.inside(b, OUTLINE):
        if pattern == "dots":
            for i, (px, py) in enumerate([(x - 30, 280), (x + 30, 340), (x - 30, 400), (x + 30, 460), (x - 30, 520),
                                          (x + 90, 590), (x + 20, 590)]):
                d.shape(circle(px, py, 22), "2.11" if i % 2 else "7.15", FINE)
        else:
            d.stripes((x - 80, 200, x + 190, 660), 46, [colour, "7.15"], degrees=-30)
        d.shape(rect(x - 90, 600, 290, 60), "15.7")
    d.subject(rect(x - 72, 200, 144, 40, 14), "15.7")


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "12.14")
    # Rain drops in the sky.
    for x, y, r in [(70, 60, 70), (170, 40, 80), (290, 60, 70), (470, 50, 80), (590, 40, 70), (690, 70, 60)]:
        d.shape(circle(x, y, r), "7.14")
    for i in range(14):
        d.shape(drop(50 + (i * 137) % 640, 170 + (i * 53) % 60, 18, 90), "12.11", FINE)
    floor = rect(-10, 640, 740, 100)
    d.shape(floor, "10.11")
    with d.inside(floor):
        d.tiles((-10, 640, 730, 740), 60, ["10.11", "10.13"], kind="brick", line=FINE)
    for x, w in [(110, 100), (600, 110)]:
        d.shape(ellipse(x, 680, w, 26), "12.12")
    # An umbrella leaning behind.
    d.shape(ribbon([(600, 640), (560, 320)], 12), "15.6")
    canopy = "M420,330 A170,130 0 0,1 740,310 Z"
    d.shape(canopy, "14.10")
    with d.inside(canopy):
        d.spokes(580, 330, 0, 200, 8, ["14.10", "2.10"], degrees=180)
        d.shape(circle(580, 330, 90), None)
    boot(d, 180, "0.9", "dots")
    boot(d, 400, "2.9", "stripes")
