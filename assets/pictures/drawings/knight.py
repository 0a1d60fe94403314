"""A young knight with a painted shield and a wooden sword, before a tent with pennants."""

from drawing import *
from figures import face, hand


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "4.14")
    tent = polygon([(400, 480), (560, 120), (720, 480)])
    d.shape(tent, "0.12")
    with d.inside(tent):
        d.spokes(560, 120, 0, 420, 10, ["0.12", "7.15"], degrees=60)
    d.shape(polygon([(560, 480), (530, 480), (560, 330), (590, 480)]), "1.6")
    d.line(polyline([(0, 110), (200, 160), (400, 110)]), FINE)
    for i, x in enumerate(range(30, 400, 60)):
        y = 110 + 50 * math.sin(math.pi * x / 400)
        d.shape(polygon([(x, y - 5), (x + 44, y), (x + 22, y + 50)]), ["2.10", "0.10", "4.10"][i % 3], FINE)
    ground = rect(-10, 480, 740, 260)
    d.shape(ground, "3.11")
    with d.inside(ground):
        d.tiles((-10, 480, 730, 740), 70, ["3.11", "3.12"], kind="diamond", line=FINE)
    # Legs and tunic with a belt.
    for x in (310, 400):
        d.subject(rect(x - 28, 520, 56, 130, 14), "15.12")
        d.subject(ellipse(x + 6, 650, 44, 20), "1.5")
    tunic = polygon([(270, 330), (440, 330), (480, 560), (230, 560)])
    d.subject(tunic, "13.10")
    with d.inside(tunic, OUTLINE):
        d.tiles((230, 330, 480, 560), 60, ["13.10", "2.11"], kind="square", line=LINE, degrees=45)
        d.shape(rect(220, 470, 280, 30), "1.5")
        d.shape(rect(340, 466, 40, 38, 6), "2.9", FINE)
    # Sword held up in the right hand.
    d.subject(polygon([(470, 140), (492, 110), (514, 140), (506, 400), (478, 400)]), "7.13")
    d.subject(rect(450, 400, 84, 20, 8), "1.6")
    d.subject(rect(480, 420, 24, 60, 6), "1.4")
    hand(d, 492, 430, 28)
    # Helmet and face.
    face(d, 355, 240, 90)
    helmet = "M255,230 A100,110 0 0,1 455,230 L455,205 L255,205 Z"
    d.subject("M262,226 A94,104 0 0,1 448,226 Z", "15.12")
    with d.inside("M262,226 A94,104 0 0,1 448,226 Z", OUTLINE):
        d.stripes((250, 120, 460, 230), 40, ["15.12", "15.13"], degrees=90)
    d.subject(ribbon([(355, 125), (320, 70), (270, 60)], 26, 0.5), "0.9")
    # Shield on the left arm.
    shield = "M120,330 L300,330 L300,450 Q300,560 210,610 Q120,560 120,450 Z"
    d.subject(shield, "0.9")
    with d.inside(shield, OUTLINE):
        d.stripes((120, 330, 300, 610), 60, ["0.9", "2.10"], degrees=90)
        d.shape(circle(210, 440, 50), "7.15")
        d.shape(star(210, 440, 40, 18, 5), "2.9", FINE)
