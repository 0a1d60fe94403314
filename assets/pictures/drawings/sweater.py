"""A knitted winter sweater with bands of snowflakes, hearts and zigzags, and a bobble hat beside it."""

from drawing import *


def draw(d):
    bg = rect(-10, -10, 740, 740)
    d.shape(bg, "12.14")
    with d.inside(bg):
        d.tiles((0, 0, 720, 720), 90, ["12.14", "7.15"], kind="square", line=FINE, degrees=45)
    # Sleeves first, then the body over them.
    for s in (-1, 1):
        sleeve = polygon([(360 + s * 130, 170), (360 + s * 290, 240), (360 + s * 330, 560), (360 + s * 240, 580),
                          (360 + s * 200, 330)])
        d.subject(sleeve, "0.9")
        with d.inside(sleeve, OUTLINE):
            d.stripes((0, 150, 720, 600), 50, ["0.9", "7.15"], degrees=-s * 14)
        d.subject(rect(360 + s * 285 - 50, 555, 100, 50, 12), "0.7")
    body = polygon([(230, 160), (490, 160), (520, 640), (200, 640)])
    d.subject(body, "0.9")
    with d.inside(body, OUTLINE):
        d.shape(rect(190, 260, 340, 90), "7.15")
        for i, x in enumerate(range(230, 520, 72)):
            d.shape(star(x, 305, 34, 14, 6), "12.11", FINE)
        d.shape(rect(190, 380, 340, 70), "3.10")
        for x in range(230, 520, 72):
            d.shape(heart(x, 414, 26), "0.10", FINE)
        pts = [(190 + 40 * i, 470 + (30 if i % 2 else 0)) for i in range(10)]
        d.shape(band_between(pts, [(x, y + 50) for x, y in pts]), "2.10")
        d.shape(rect(190, 590, 340, 60), "0.7")
        with d.inside(rect(190, 590, 340, 60)):
            d.stripes((190, 590, 530, 650), 34, ["0.7", "0.8"], degrees=90)
    d.subject(smooth([(290, 160), (360, 200), (430, 160), (400, 140), (360, 160), (320, 140)]), "0.7")
