"""A fox sitting in the autumn forest, its tail curled round, leaves falling."""

from drawing import *


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "1.15")
    for x, w in [(60, 60), (610, 70), (190, 40)]:
        trunk = rect(x - w / 2, -10, w, 650)
        d.shape(trunk, "1.5")
        with d.inside(trunk):
            d.stripes((x - w / 2, -10, x + w / 2, 640), 50, ["1.5", "1.4"], degrees=0, amplitude=6, period=40)
    ground = smooth([(-20, 600), (360, 580), (740, 610), (740, 740), (-20, 740)])
    d.shape(ground, "1.12")
    with d.inside(ground):
        d.scales(ground, (-20, 580, 740, 740), 36, ["1.12", "0.12", "2.12"])
    d.shape(ground, None, LINE)
    for x, y, a, c in [(300, 80, 30, "1.9"), (460, 140, -20, "0.10"), (120, 300, 60, "2.10"), (560, 320, 10, "1.10"),
                       (680, 470, -40, "0.9"), (420, 40, 80, "2.9")]:
        tx, ty = polar(x, y, 70, a)
        d.leaf_with_rib(x, y, tx, ty, 40, c)
    # The tail, curled around the front, with a white tip.
    tail = smooth([(470, 560), (600, 520), (640, 420), (600, 330), (560, 380), (560, 480), (480, 500)])
    d.subject(tail, "1.8")
    d.subject(smooth([(600, 330), (650, 360), (640, 420), (600, 420), (580, 380)]), "7.15")
    body = smooth([(240, 600), (250, 420), (360, 340), (470, 420), (490, 600)])
    d.subject(body, "1.8")
    with d.inside(body, OUTLINE):
        d.shape(smooth([(310, 380), (360, 360), (410, 380), (420, 520), (360, 600), (300, 520)]), "7.15")
    for x in (310, 420):
        d.subject(ellipse(x, 600, 40, 22), "15.5")
    # Head: ears, face mask, muzzle.
    for s in (-1, 1):
        ear = polygon([(360 + s * 60, 250), (360 + s * 120, 110), (360 + s * 130, 260)])
        d.subject(ear, "1.8")
        d.shape(polygon([(360 + s * 80, 240), (360 + s * 118, 150), (360 + s * 118, 245)]), "15.6", FINE)
    head = smooth([(220, 280), (280, 200), (440, 200), (500, 280), (420, 350), (360, 400), (300, 350)])
    d.subject(head, "1.8")
    with d.inside(head, OUTLINE):
        d.shape(smooth([(250, 300), (320, 290), (360, 320), (400, 290), (470, 300), (400, 350), (360, 410),
                        (320, 350)]), "7.15")
    for s in (-1, 1):
        d.shape(ellipse(360 + s * 52, 270, 16, 20), "15.4", FINE)
    d.shape(ellipse(360, 385, 20, 14), "15.3", FINE)
