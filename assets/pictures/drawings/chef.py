"""A chef carrying a tall layered cake, in a kitchen of tiles."""

from drawing import *
from figures import face, hand


def draw(d):
    wall = rect(-10, -10, 740, 520)
    d.shape(wall, "12.14")
    with d.inside(wall):
        d.tiles((-10, -10, 730, 510), 90, ["12.14", "7.15"], kind="square", line=FINE)
    d.shape(rect(-10, 500, 740, 240), "9.12")
    with d.inside(rect(-10, 500, 740, 240)):
        d.tiles((-10, 500, 730, 740), 80, ["9.12", "9.14"], kind="brick", line=LINE)
    # A shelf of jars on the wall.
    d.shape(rect(20, 150, 170, 18, 4), "1.6")
    for x, h, c in [(50, 70, "0.11"), (100, 90, "3.11"), (150, 60, "2.11")]:
        jar = rect(x - 22, 150 - h, 44, h, 10)
        d.shape(jar, c)
        d.shape(rect(x - 26, 150 - h - 14, 52, 18, 6), "7.13", FINE)
    d.shape(rect(560, 120, 130, 18, 4), "1.6")
    for x in (590, 650):
        d.shape(circle(x, 84, 34), "15.12")
        d.shape(rect(x - 6, 40, 12, 18), "15.10", FINE)
    # Chef: jacket, apron, arms.
    jacket = rect(200, 360, 320, 380, 70)
    d.subject(jacket, "7.15")
    with d.inside(jacket, OUTLINE):
        d.shape(rect(260, 470, 200, 300, 20), "0.12")
        with d.inside(rect(260, 470, 200, 300, 20)):
            d.stripes((260, 470, 460, 770), 40, ["0.12", "7.15"], degrees=90)
        for y in (400, 440):
            for x in (320, 400):
                d.shape(circle(x, y, 16), "1.8", FINE)
    d.subject(polygon([(320, 350), (400, 350), (390, 400), (360, 385), (330, 400)]), "0.9", LINE)
    face(d, 360, 270, 100)
    # The tall pleated hat.
    d.subject(rect(280, 160, 160, 50, 10), "7.15")
    for x, y, r in [(300, 110, 56), (420, 110, 56), (360, 80, 70)]:
        d.subject(circle(x, y, r), "7.15")
    d.subject(rect(280, 150, 160, 50, 8), "7.15")
    with d.inside(rect(280, 150, 160, 50, 8), OUTLINE):
        d.stripes((280, 150, 440, 200), 32, ["7.15", "7.13"], degrees=90)
    d.subject(ribbon([(250, 420), (300, 540), (430, 585)], 56), "7.15")
    d.subject(ribbon([(480, 420), (600, 500), (670, 585)], 56), "7.15")
    # The cake held in front, three tiers with drips and a cherry.
    d.subject(ellipse(560, 590, 150, 24), "7.12")
    for i, (w, y, c) in enumerate([(240, 500, "8.12"), (190, 430, "1.13"), (140, 365, "4.13")]):
        tier = rect(560 - w / 2, y, w, 80, 16)
        d.subject(tier, c)
        with d.inside(tier, OUTLINE):
            pts = [(560 - w / 2 + k * w / 8, y + (30 if k % 2 else 14)) for k in range(9)]
            d.shape(smooth([(560 - w / 2 - 20, y - 10)] + pts + [(560 + w / 2 + 20, y - 10)]), "7.15")
            for k in range(3):
                d.shape(circle(560 - w / 3 + k * w / 3, y + 56, 14), "0.9", FINE)
    d.subject(circle(560, 345, 26), "0.8")
    hand(d, 440, 585, 30)
    hand(d, 676, 585, 30)
