"""A sunflower in a striped jug, with a bee and a scalloped border."""

from drawing import *


def draw(d):
    # Scalloped border of half circles along every edge.
    for i in range(9):
        for x, y in [(40 + 80 * i, -6), (40 + 80 * i, 726), (-6, 40 + 80 * i), (726, 40 + 80 * i)]:
            d.shape(circle(x, y, 42), "2.12" if i % 2 else "1.12")
    # Rays of sunshine behind the flower.
    inner = rect(36, 36, 648, 648)
    with d.inside(inner):
        d.spokes(360, 250, 0, 700, 20, ["2.14", "2.15"], degrees=4)
    # Table top.
    d.shape(rect(-10, 600, 740, 140), "9.12")
    d.stripes((0, 600, 720, 720), 40, ["9.12", "9.14"], degrees=0)
    d.line(polyline([(-10, 600), (730, 600)]), LINE)
    # Leaves on the stem.
    d.shape(ribbon([(360, 420), (352, 500), (360, 600)], 22), "11.8")
    d.leaf_with_rib(356, 470, 200, 400, 70, "11.9", bend=0.1)
    d.leaf_with_rib(362, 500, 520, 430, 70, "11.10", bend=-0.1)
    # The jug, banded.
    jug = smooth([(260, 560), (300, 520), (420, 520), (460, 560), (470, 640), (440, 700), (280, 700), (250, 640)])
    d.subject(jug, "12.9")
    with d.inside(jug, OUTLINE):
        d.stripes((240, 520, 480, 700), 36, ["12.9", "12.12", "2.11"], amplitude=8, period=70)
    d.subject(smooth([(462, 575), (520, 580), (520, 640), (455, 655), (470, 635), (495, 615), (470, 595)]), "12.9")
    # The flower head: two rings of petals and a seed centre of scales.
    d.petals(360, 250, 16, 60, 200, 60, ["2.8", "1.9"], degrees=11, tip=0.1)
    d.petals(360, 250, 16, 60, 165, 55, ["2.10", "2.12"], degrees=0, tip=0.1)
    centre = circle(360, 250, 92)
    d.subject(centre, "1.3")
    with d.inside(centre, OUTLINE):
        d.rings(360, 250, [92, 62, 30], ["1.3", "1.5", "1.2"])
        d.spokes(360, 250, 62, 92, 16, ["1.4", "1.6"], line=FINE)
        d.spokes(360, 250, 30, 62, 8, ["1.5", "1.3"], degrees=22, line=FINE)
    # A bee.
    with d.moved(590, 120, degrees=-15):
        d.shape(ellipse(-18, -30, 26, 18, -30), "4.14")
        d.shape(ellipse(18, -30, 26, 18, 30), "4.13")
        body = ellipse(0, 0, 46, 30)
        d.shape(body, "2.8")
        with d.inside(body):
            d.stripes((-50, -40, 50, 40), 22, ["2.8", "15.6"], degrees=90)
        d.shape(circle(-50, -4, 18), "15.6")
