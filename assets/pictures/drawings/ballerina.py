"""A ballerina on her toes in a tutu of petals, on a stage with curtains."""

from drawing import *
from figures import face


def draw(d):
    for s in (-1, 1):
        curtain = polygon([(360 + s * 380, -10), (360 + s * 180, -10), (360 + s * 250, 300), (360 + s * 300, 720),
                           (360 + s * 380, 720)])
        d.shape(curtain, "0.6")
        with d.inside(curtain):
            d.stripes((0, -10, 720, 730), 36, ["0.6", "0.8"], degrees=90)
    d.shape(rect(-10, -10, 740, 70), "1.7")
    with d.inside(rect(-10, -10, 740, 70)):
        d.tiles((-10, -10, 730, 60), 80, ["1.7", "2.8"], kind="diamond", line=FINE)
    stage = polygon([(-10, 620), (730, 620), (730, 730), (-10, 730)])
    d.shape(stage, "1.4")
    with d.inside(stage):
        d.stripes((-10, 620, 730, 730), 36, ["1.4", "1.6"], degrees=0)
    # Spotlight circle on the floor.
    d.shape(ellipse(360, 650, 180, 36), "2.13")
    # Legs en pointe, one crossed in front, with ribboned shoes.
    d.subject(ribbon([(345, 470), (330, 560), (336, 640)], 34, 0.6), "1.14")
    d.subject(ribbon([(378, 470), (400, 560), (384, 640)], 34, 0.6), "1.14")
    for x in (336, 384):
        d.subject(ellipse(x, 640, 14, 22), "8.10", LINE)
    # Arms raised in a ring.
    d.subject(ribbon([(330, 300), (260, 220), (300, 130), (350, 110)], 26), "1.14")
    d.subject(ribbon([(390, 300), (460, 220), (420, 130), (370, 110)], 26), "1.14")
    # The tutu: a ring of ruffles round a wide skirt, seen a little from above.
    for k in range(14):
        a = k * 360 / 14
        x, y = 360 + 210 * math.cos(math.radians(a)), 470 + 62 * math.sin(math.radians(a))
        d.subject(circle(x, y, 44), "8.13" if k % 2 else "8.11")
    skirt = ellipse(360, 470, 210, 62)
    d.subject(skirt, "8.12")
    with d.inside(skirt, OUTLINE):
        d.spokes(360, 470, 0, 260, 16, ["8.12", "8.14"], degrees=7)
        d.shape(ellipse(360, 470, 110, 32), "8.10")
    bodice = polygon([(318, 300), (402, 300), (392, 460), (328, 460)])
    d.subject(bodice, "8.10")
    with d.inside(bodice, OUTLINE):
        d.stripes((310, 300, 410, 460), 40, ["8.10", "8.12"], degrees=0)
    face(d, 360, 230, 70)
    d.subject(circle(360, 150, 38), "1.4")
    for k, a in enumerate(range(-150, -20, 26)):
        d.subject(circle(*polar(360, 230, 74, a), 19), ["0.12", "2.12", "4.12"][k % 3], LINE)
