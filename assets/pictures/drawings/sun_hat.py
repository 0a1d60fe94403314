"""A straw sun hat with a ribbon and a bunch of flowers, lying on a beach towel."""

from drawing import *


def draw(d):
    towel = rect(-10, -10, 740, 740)
    d.shape(towel, "4.12")
    with d.inside(towel):
        d.stripes((0, 0, 720, 720), 80, ["4.12", "7.15", "1.12", "7.15"], degrees=20)
    # The brim, woven, and the crown.
    brim = ellipse(360, 420, 320, 190)
    d.subject(brim, "2.12")
    with d.inside(brim, OUTLINE):
        d.rings(360, 420, [330, 270, 210], ["2.12", "2.11", "2.13"])
        d.spokes(360, 420, 150, 340, 24, ["2.12", "2.11"], line=FINE)
    crown = smooth([(200, 400), (220, 250), (360, 200), (500, 250), (520, 400), (360, 450)])
    d.subject(crown, "2.11")
    with d.inside(crown, OUTLINE):
        d.tiles((190, 190, 530, 460), 64, ["2.11", "2.13"], kind="diamond", line=FINE)
        band = smooth([(190, 370), (360, 420), (530, 370), (530, 330), (360, 380), (190, 330)])
        d.shape(band, "8.10")
    # Ribbon tails and flowers.
    d.subject(polygon([(470, 390), (560, 540), (520, 560), (450, 400)]), "8.10")
    d.subject(polygon([(490, 380), (620, 480), (600, 510), (470, 400)]), "8.11")
    for x, y, r, c in [(440, 350, 62, "0.11"), (540, 320, 54, "2.10"), (480, 256, 48, "14.12")]:
        d.petals(x, y, 5, r * 0.15, r, r * 1.1, [c], tip=0.45, subject=True)
        d.subject(circle(x, y, r * 0.32), "1.9", LINE)
    for x0, y0, x1, y1 in [(420, 290, 360, 220), (570, 280, 640, 230)]:
        d.leaf_with_rib(x0, y0, x1, y1, 44, "11.9", subject=True)
    # Sunglasses and a shell on the towel.
    for x in (150, 250):
        d.shape(circle(x - 40, 672, 38), "15.8")
    d.shape(rect(146, 662, 28, 12, 4), "15.8", FINE)
    sh = "M560,660 A60,60 0 0,1 680,660 Z"
    d.shape(sh, "1.13")
    with d.inside(sh):
        d.spokes(620, 660, 0, 64, 6, ["1.13", "1.11"], degrees=180, line=FINE)
