"""A mushroom house with a spotted cap, round windows and a garden of small mushrooms."""

from drawing import *


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "3.14")
    d.spokes(360, 250, 0, 700, 16, ["3.14", "3.15"])
    ground = smooth([(-20, 590), (360, 560), (740, 590), (740, 740), (-20, 740)])
    d.shape(ground, "3.10")
    with d.inside(ground):
        d.tiles((-20, 560, 740, 740), 60, ["3.10", "3.11"], kind="hex", line=FINE)
    d.shape(ground, None, LINE)
    # The stalk is the house: a door, windows, planks.
    stalk = smooth([(250, 600), (270, 400), (360, 380), (450, 400), (470, 600)])
    d.subject(stalk, "1.14")
    with d.inside(stalk, OUTLINE):
        d.stripes((240, 380, 480, 600), 40, ["1.14", "1.13"], degrees=90)
        d.shape(rect(320, 480, 80, 130, 40), "9.9")
        for x, y in [(285, 450), (435, 450)]:
            d.rings(x, y, [28, 18], ["12.13", "12.14"])
    d.shape(circle(385, 550, 8), "2.8", FINE)
    # The cap with round spots.
    cap = smooth([(120, 420), (160, 250), (360, 150), (560, 250), (600, 420), (360, 450)])
    d.subject(cap, "0.9")
    with d.inside(cap, OUTLINE):
        for x, y, r in [(250, 260, 40), (360, 220, 34), (470, 270, 44), (190, 370, 30), (330, 330, 46),
                        (520, 370, 32), (420, 180, 24), (280, 190, 22)]:
            d.shape(circle(x, y, r), "7.15")
    d.subject(rect(500, 110, 40, 90, 6), "15.11")
    for x, y, r in [(530, 80, 18), (560, 50, 24)]:
        d.shape(circle(x, y, r), "7.14")
    # Small mushrooms and a path.
    for x, y, s, c in [(90, 620, 1.0, "1.9"), (640, 640, 1.2, "14.11"), (170, 680, 0.8, "2.9"),
                       (560, 690, 0.8, "8.10")]:
        d.shape(rect(x - 14 * s, y - 10, 28 * s, 50 * s, 8), "1.14")
        d.shape(f"M{x - 50 * s},{y} A{50 * s},{40 * s} 0 0,1 {x + 50 * s},{y} Z", c)
        d.shape(circle(x, y - 20 * s, 10 * s + 2), "7.15", FINE)
    for i, (x, y) in enumerate([(360, 700), (372, 640)]):
        d.shape(ellipse(x, y, 60 - 12 * i, 22 - 4 * i), "15.13")
