"""A wizard under a starry hat, with a long beard, a staff and a spell of stars."""

from drawing import *
from figures import face, hand


def draw(d):
    night = rect(-10, -10, 740, 740)
    d.shape(night, "13.7")
    d.shape(circle(600, 110, 70), "2.12")
    d.shape(circle(630, 90, 60), "13.7", LINE)
    for k, c in enumerate(["11.6", "11.8", "11.5"]):
        y = 600 + 45 * k
        d.shape(smooth([(-20, y + 40), (200, y), (420, y + 30), (740, y - 10), (740, 740), (-20, 740)]), c)
    # Robe with a band of moons and stars at its hem.
    robe = polygon([(270, 330), (450, 330), (560, 680), (160, 680)])
    d.subject(robe, "14.9")
    with d.inside(robe, OUTLINE):
        d.shape(rect(150, 600, 420, 90), "14.12")
        for x in range(200, 560, 80):
            d.shape(star(x, 642, 30, 14, 5), "2.10", FINE)
    # Staff with a glowing stone.
    d.spokes(549, 230, 40, 90, 8, ["2.12", "2.14"], line=FINE)
    d.subject(rect(538, 250, 22, 420, 8), "1.5")
    d.subject(circle(549, 230, 40), "4.11")
    hand(d, 549, 380, 30)
    # The beard in wavy bands, then the face.
    beard = smooth([(270, 290), (450, 290), (430, 420), (360, 540), (290, 420)])
    face(d, 360, 260, 90)
    d.subject(beard, "7.15")
    with d.inside(beard, OUTLINE):
        d.stripes((260, 280, 460, 560), 40, ["7.15", "7.12"], degrees=0, amplitude=10, period=60)
    d.shape(smooth([(310, 300), (360, 280), (410, 300), (360, 320)]), "7.13")
    # The hat: a brim and a bent cone with stars.
    d.subject(ellipse(360, 190, 170, 34), "13.10")
    hat = smooth([(250, 185), (300, 110), (330, 40), (420, 20), (390, 60), (440, 185)])
    d.subject(hat, "13.10")
    with d.inside(hat, OUTLINE):
        d.stripes((240, 10, 450, 200), 40, ["13.10", "13.12"], degrees=-10)
        for x, y in [(320, 150), (390, 120), (350, 80)]:
            d.shape(star(x, y, 20, 9, 5), "2.9", FINE)
    # Spell: stars spiralling out of the staff.
    for i in range(5):
        x, y = polar(549, 230, 105 + 12 * i, -80 + i * 28)
        d.shape(star(x, y, 28 + 2 * i, 13 + i, 5, i * 12), "2.10" if i % 2 else "6.12")
    for x, y in [(60, 70), (170, 140), (80, 300), (150, 450), (60, 560), (470, 60), (660, 330), (640, 500)]:
        d.shape(star(x, y, 30, 14, 4), "2.13")
