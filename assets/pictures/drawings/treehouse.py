"""A treehouse in a great oak, a rope ladder, a swing and a bird house."""

from drawing import *


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "4.14")
    d.shape(smooth([(-20, 620), (360, 590), (740, 620), (740, 740), (-20, 740)]), "3.10")
    # Crown of the tree: clusters of leaves.
    for x, y, r in [(150, 200, 130), (570, 190, 130), (360, 120, 150), (110, 380, 100), (610, 380, 100)]:
        crown = circle(x, y, r)
        d.shape(crown, "11.9")
        with d.inside(crown):
            d.scales(crown, (x - r, y - r, x + r, y + r), 44, ["11.9", "11.11", "11.8"])
        d.shape(crown, None, LINE)
    # Trunk and branches.
    trunk = polygon([(300, 640), (320, 420), (240, 300), (290, 290), (350, 380), (410, 290), (470, 300),
                     (400, 430), (420, 640)])
    d.subject(trunk, "1.4")
    with d.inside(trunk, OUTLINE):
        d.stripes((230, 280, 480, 650), 40, ["1.4", "1.3"], degrees=90, amplitude=8, period=60)
    # The hut on its platform.
    d.subject(rect(200, 400, 320, 26, 6), "1.6")
    hut = rect(240, 290, 240, 120)
    d.subject(hut, "1.11")
    with d.inside(hut, OUTLINE):
        d.stripes((240, 290, 480, 410), 30, ["1.11", "1.12"], degrees=0)
        d.shape(rect(270, 320, 60, 60, 8), "2.12")
        d.shape(rect(380, 310, 60, 100, 28), "9.9")
    roof = polygon([(220, 300), (360, 200), (500, 300)])
    d.subject(roof, "0.9")
    with d.inside(roof, OUTLINE):
        d.stripes((220, 200, 500, 300), 32, ["0.9", "0.11"], degrees=90)
    # Rope ladder and swing.
    for x in (250, 300):
        d.line(polyline([(x, 426), (x, 640)]), LINE)
    for y in range(460, 640, 40):
        d.subject(rect(244, y, 62, 14, 4), "1.8", LINE)
    for x in (470, 540):
        d.line(polyline([(x, 426), (x, 560)]), LINE)
    d.subject(rect(455, 560, 100, 22, 6), "0.10", LINE)
    # A bird house hanging on the right.
    d.line(polyline([(620, 300), (620, 420)]), LINE)
    d.subject(rect(590, 420, 60, 60), "2.10", LINE)
    d.subject(polygon([(580, 425), (620, 390), (660, 425)]), "4.10", LINE)
    d.shape(circle(620, 450, 12), "15.5", FINE)
    for x, y, c in [(80, 660, "0.11"), (640, 670, "6.11"), (180, 690, "2.10")]:
        d.petals(x, y, 5, 8, 44, 46, [c], tip=0.45)
        d.shape(circle(x, y, 14), "2.8", FINE)
