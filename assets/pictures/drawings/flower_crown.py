"""A girl with long braided hair and a crown of flowers, framed by a garland."""

from drawing import *
from figures import face


def draw(d):
    d.spokes(360, 360, 0, 520, 20, ["4.14", "4.15"])
    # Hair falls behind the shoulders in two braids of scales.
    hair = smooth([(360, 120), (520, 180), (560, 360), (540, 560), (460, 620), (260, 620), (180, 560),
                   (160, 360), (200, 180)])
    d.subject(hair, "1.4")
    for s in (-1, 1):
        braid = ribbon([(360 + s * 150, 330), (360 + s * 175, 480), (360 + s * 160, 650)], 70)
        d.subject(braid, "1.5")
        with d.inside(braid, OUTLINE):
            d.scales(braid, (360 + s * 165 - 60, 300, 360 + s * 165 + 60, 690), 40, ["1.5", "1.3"], line=LINE)
    # Dress with a scalloped collar.
    dress = smooth([(230, 560), (490, 560), (560, 740), (160, 740)])
    d.subject(polygon([(200, 590), (520, 590), (600, 740), (120, 740)]), "8.11")
    with d.inside(polygon([(200, 590), (520, 590), (600, 740), (120, 740)]), OUTLINE):
        d.tiles((120, 590, 600, 740), 64, ["8.11", "8.13"], kind="diamond", line=LINE)
    for i in range(5):
        d.shape(circle(260 + 50 * i, 598, 32), "7.15" if i % 2 else "8.14")
    d.subject(rect(325, 470, 70, 130, 20), "1.14")
    face(d, 360, 380, 130)
    # Fringe.
    d.shape(smooth([(240, 330), (270, 260), (360, 240), (450, 260), (480, 330), (420, 300), (360, 320),
                    (300, 300)]), "1.4")
    # The crown of flowers across the head.
    spots = [(235, 265), (295, 228), (360, 215), (425, 228), (485, 265)]
    for i, (x, y) in enumerate(spots[:-1]):
        nx, ny = spots[i + 1]
        d.leaf_with_rib((x + nx) / 2, (y + ny) / 2, (x + nx) / 2 + 10, (y + ny) / 2 - 70, 40, "11.9", subject=True)
    for i, (x, y) in enumerate(spots):
        d.petals(x, y, 6, 8, 50, 44, [["0.11", "2.11", "6.12", "4.12", "1.11"][i]], tip=0.45, subject=True)
        d.subject(circle(x, y, 15), "2.9", LINE)
