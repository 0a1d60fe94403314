"""An owl on a flowering branch under the moon: the first picture every player colours."""

from drawing import *


def draw(d):
    # Night sky and a round moon behind, ringed with light.
    d.shape(rect(-10, -10, 740, 740), "13.8")
    d.rings(360, 330, [318, 286], ["12.13", "10.15"])
    d.spokes(360, 330, 286, 318, 24, ["12.13", "12.14"])
    for i, (x, y, r) in enumerate([(104, 100, 32), (616, 100, 32), (48, 400, 28), (672, 400, 28), (186, 40, 26),
                                   (534, 40, 26)]):
        d.shape(star(x, y, r, r * 0.5, 5, -90 + 10 * i), "2.10")
    # The branch, with leaves and blossoms along it.
    branch = [(-20, 644), (120, 616), (250, 604), (360, 606), (470, 600), (600, 590), (740, 562)]
    d.shape(ribbon(branch, 34, 0.7), "1.3")
    for x0, y0, x1, y1, c in [(80, 630, 20, 560, "11.9"), (150, 612, 120, 540, "11.7"),
                              (610, 592, 660, 520, "11.9"), (660, 584, 715, 520, "11.7"),
                              (560, 600, 590, 680, "11.7"), (120, 650, 70, 712, "11.9"),
                              (620, 618, 690, 690, "11.9"), (200, 640, 250, 706, "11.7")]:
        d.leaf_with_rib(x0, y0, x1, y1, 44, c)
    for cx, cy in [(60, 672), (660, 652), (520, 680)]:
        d.petals(cx, cy, 5, 10, 52, 46, ["8.12", "8.14"], tip=0.45)
        d.shape(circle(cx, cy, 16), "2.9")
    # Body, with a breast of feathers below a smooth bib.
    body = ellipse(360, 440, 178, 200)
    d.subject(body, "1.4")
    with d.inside(body, OUTLINE):
        wing_l = smooth([(190, 360), (240, 420), (262, 520), (248, 610), (200, 650), (170, 560), (172, 440)])
        wing_r = smooth([(530, 360), (480, 420), (458, 520), (472, 610), (520, 650), (550, 560), (548, 440)])
        belly = ellipse(360, 470, 120, 170)
        d.shape(belly, "1.14")
        with d.inside(belly):
            d.scales(belly, (240, 400, 480, 650), 36, ["1.12", "1.14", "1.10"])
            d.shape(smooth([(240, 300), (360, 280), (480, 300), (470, 390), (360, 410), (250, 390)]), "1.15")
        for w in (wing_l, wing_r):
            d.shape(w, "1.4")
            with d.inside(w):
                d.stripes((160, 360, 560, 660), 46, ["1.4", "1.6", "1.3"], degrees=0, amplitude=10, period=60)
    # Feet gripping the branch.
    for fx in (318, 402):
        for k in (-16, 0, 16):
            d.subject(ellipse(fx + k * 1.3, 628, 13, 26), "1.9", LINE + 1)
    # Head with ear tufts, facial discs, eyes and beak.
    d.subject(polygon([(215, 150), (240, 40), (300, 110)]), "1.3")
    d.subject(polygon([(505, 150), (480, 40), (420, 110)]), "1.3")
    head = ellipse(360, 205, 170, 130)
    d.subject(head, "1.5")
    with d.inside(head, OUTLINE):
        d.scales(head, (190, 60, 530, 170), 34, ["1.5", "1.7", "1.4"])
        d.shape(smooth([(190, 180), (250, 140), (360, 165), (470, 140), (530, 180), (530, 340), (190, 340)]), "1.6")
    for ex in (290, 430):
        d.shape(circle(ex, 215, 72), "1.15")
        d.spokes(ex, 215, 44, 72, 12, ["1.13", "1.15"], line=FINE)
        d.rings(ex, 215, [44, 30], ["2.9", "15.3"])
        d.shape(circle(ex + 10, 203, 9), "7.15", FINE)
    d.shape(polygon([(338, 262), (382, 262), (360, 314)]), "1.9")
