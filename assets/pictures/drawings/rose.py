"""One rose in bloom on a thorny stem, tied with a ribbon, in an arch of small roses."""

from drawing import *


def rosebud(d, cx, cy, r, colours):
    d.shape(circle(cx, cy, r), colours[0])
    for i, k in enumerate([0.7, 0.42]):
        d.shape(smooth([polar(cx, cy, r * k, a) for a in range(i * 40, 360 + i * 40, 72)]), colours[(i + 1) % 2])


def draw(d):
    d.tiles((0, 0, 720, 720), 90, ["8.15", "7.15"], kind="diamond", line=FINE)
    # An arch of small roses and leaves.
    for i in range(11):
        a = 180 + i * 18
        x, y = polar(360, 420, 330, a)
        lx, ly = polar(360, 420, 330, a + 9)
        tx, ty = polar(360, 420, 390, a + 9)
        if i < 10:
            d.leaf_with_rib(lx, ly, tx, ty, 44, "11.9" if i % 2 else "11.7")
        rosebud(d, x, y, 34, ["8.10", "8.12"])
    # Stem with thorns and leaves.
    stem = [(360, 700), (350, 600), (372, 500), (360, 420)]
    for x, y, s in [(356, 620, -1), (368, 540, 1), (352, 470, -1)]:
        d.shape(polygon([(x, y - 12), (x + s * 34, y - 22), (x, y + 10)]), "11.6")
    d.subject(ribbon(stem, 26), "11.7")
    d.leaf_with_rib(352, 580, 190, 520, 90, "11.9", bend=0.12, line=OUTLINE, subject=True)
    d.leaf_with_rib(368, 520, 550, 470, 90, "11.10", bend=-0.1, line=OUTLINE, subject=True)
    # Ribbon bow.
    d.subject(smooth([(360, 610), (270, 560), (250, 640), (320, 650)]), "4.12")
    d.subject(smooth([(360, 610), (450, 560), (470, 640), (400, 650)]), "4.12")
    d.subject(polygon([(350, 615), (300, 710), (330, 700), (355, 630)]), "4.10")
    d.subject(polygon([(370, 615), (420, 710), (390, 700), (365, 630)]), "4.10")
    d.subject(ellipse(360, 615, 22, 18), "4.9")
    # The bloom: outer petals, a cup and a spiral heart.
    for a, k in [(200, 1), (250, 0), (290, 1), (340, 0), (20, 1), (70, 0), (110, 1), (160, 0)]:
        d.subject(petal(360, 300, a, 40, 175, 170, tip=0.45), "0.9" if k else "0.11")
    cup = smooth([(250, 280), (300, 200), (420, 200), (470, 280), (430, 380), (290, 380)])
    d.subject(cup, "0.8")
    with d.inside(cup, OUTLINE):
        d.shape(smooth([(270, 300), (360, 340), (450, 300), (440, 390), (280, 390)]), "0.10")
        d.shape(smooth([(300, 230), (360, 205), (420, 230), (410, 280), (310, 280)]), "0.12")
        d.line(smooth([(360, 262), (340, 250), (350, 228), (385, 232), (392, 262), (365, 285), (325, 275),
                       (318, 240)], closed=False), LINE)
