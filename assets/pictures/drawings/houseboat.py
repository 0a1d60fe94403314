"""A houseboat on a river with a garden on its roof, reeds and ducks."""

from drawing import *


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "1.15")
    d.rings(120, 130, [80, 56], ["1.11", "2.11"])
    for x, y in [(430, 90), (620, 150)]:
        d.shape(smooth([(x - 80, y + 20), (x - 50, y - 20), (x, y - 34), (x + 50, y - 20), (x + 80, y + 20)]), "7.15")
    d.shape(smooth([(-20, 360), (200, 320), (480, 350), (740, 320), (740, 480), (-20, 480)]), "3.11")
    river = rect(-10, 460, 740, 280)
    d.shape(river, "12.11")
    with d.inside(river):
        d.stripes((-10, 460, 730, 740), 44, ["12.11", "12.13", "12.9"], amplitude=12, period=150)
    # The hull.
    hull = smooth([(90, 500), (630, 500), (600, 590), (120, 590)])
    d.subject(hull, "0.8")
    with d.inside(hull, OUTLINE):
        d.shape(rect(60, 530, 600, 26), "7.15")
        for x in range(150, 600, 90):
            d.shape(circle(x, 572, 15), "15.9", FINE)
    # The cabin with windows and door.
    cabin = rect(150, 360, 400, 140, 10)
    d.subject(cabin, "2.12")
    with d.inside(cabin, OUTLINE):
        d.stripes((150, 360, 550, 500), 40, ["2.12", "2.13"], degrees=90)
        for x in (180, 290, 460):
            d.shape(rect(x, 390, 70, 60, 30), "12.13")
        d.shape(rect(380, 390, 60, 110, 8), "9.9")
    d.subject(rect(130, 340, 440, 26, 8), "9.10")
    # Roof garden in pots.
    for i, x in enumerate(range(170, 560, 100)):
        d.subject(polygon([(x, 340), (x + 60, 340), (x + 52, 300), (x + 8, 300)]), "1.9", LINE)
        d.petals(x + 30, 256, 6, 8, 54, 52, [["0.11", "6.12", "2.10", "8.12"][i]], tip=0.45, subject=True)
        d.subject(circle(x + 30, 256, 16), "2.8", FINE)
    # Reeds and ducks.
    for x in (36, 684):
        d.leaf_with_rib(x, 740, x + (-30 if x < 360 else 30), 520, 44, "11.8")
        d.shape(rect(x - 4, 420, 8, 320), "11.6", FINE)
        d.shape(ellipse(x, 430, 18, 46), "1.4")
    for x, y in [(250, 660), (480, 680)]:
        d.shape(ellipse(x, y, 50, 26), "2.10")
        d.shape(circle(x + 40, y - 30, 22), "3.8")
        d.shape(polygon([(x + 58, y - 32), (x + 84, y - 26), (x + 58, y - 20)]), "1.9", FINE)
        d.shape(ellipse(x - 6, y - 2, 30, 14), "2.12", FINE)
