"""An owl on a flowering branch under the moon: the first picture every player colours."""

from drawing import *


def draw(d):
    # Night sky: a round moon behind, rays of stars and a band of clouds.
    d.shape(circle(360, 330, 318), "#cfe3f2")
    d.rings(360, 330, [318, 286], ["#cfe3f2", "#e9f2fa"])
    d.spokes(360, 330, 286, 318, 24, ["#a9c8e8", "#cfe3f2"])
    for i, (x, y, r) in enumerate([(104, 100, 32), (616, 100, 32), (48, 400, 28), (672, 400, 28), (186, 40, 26),
                                   (534, 40, 26)]):
        d.shape(star(x, y, r, r * 0.5, 5, -90 + 10 * i), "2.10")
    # The branch, with leaves and blossoms along it.
    branch = [(-20, 644), (120, 616), (250, 604), (360, 606), (470, 600), (600, 590), (740, 562)]
    d.shape(ribbon(branch, 34, 0.7), "#8a5a34")
    for x0, y0, x1, y1, c in [(80, 630, 20, 560, "#6fb04a"), (150, 612, 120, 540, "#4f9a3a"),
                              (610, 592, 660, 520, "#6fb04a"), (660, 584, 715, 520, "#4f9a3a"),
                              (560, 600, 590, 680, "#4f9a3a"), (120, 650, 70, 712, "#6fb04a"),
                              (620, 618, 690, 690, "#6fb04a"), (200, 640, 250, 706, "#4f9a3a")]:
        d.leaf_with_rib(x0, y0, x1, y1, 44, c)
    for cx, cy in [(60, 672), (660, 652)]:
        d.petals(cx, cy, 5, 10, 52, 46, ["8.12", "8.14"], tip=0.45)
        d.shape(circle(cx, cy, 16), "2.9")
    # Body, with a breast of feathers below a smooth bib.
    body = ellipse(360, 440, 178, 200)
    d.subject(body, "1.4")
    with d.inside(body, OUTLINE):
        wing_l = smooth([(190, 360), (240, 420), (262, 520), (248, 610), (200, 650), (170, 560), (172, 440)])
        wing_r = smooth([(530, 360), (480, 420), (458, 520), (472, 610), (520, 650), (550, 560), (548, 440)])
        belly = ellipse(360, 470, 120, 170)
        d.shape(belly, "#f3dcb6")
        with d.inside(belly):
            d.scales(belly, (240, 400, 480, 650), 36, ["1.12", "1.14", "1.10"])
            d.shape(smooth([(240, 300), (360, 280), (480, 300), (470, 390), (360, 410), (250, 390)]), "#f8ead0")
        for w in (wing_l, wing_r):
            d.shape(w, "#8c5a33")
            with d.inside(w):
                d.stripes((160, 360, 560, 660), 46, ["#8c5a33", "#a9703f", "#6e4426"], degrees=0, amplitude=10,
                          period=60)
    # Feet gripping the branch.
    for fx in (318, 402):
        for k in (-16, 0, 16):
            d.subject(ellipse(fx + k * 1.3, 628, 13, 26), "1.9", LINE + 1)
    # Head with ear tufts, facial discs, eyes and beak.
    d.subject(polygon([(215, 150), (240, 40), (300, 110)]), "#8c5a33")
    d.subject(polygon([(505, 150), (480, 40), (420, 110)]), "#8c5a33")
    head = ellipse(360, 205, 170, 130)
    d.subject(head, "#b07a4a")
    with d.inside(head):
        brow = rect(150, 40, 420, 100)
        with d.inside(brow):
            d.stripes((150, 40, 570, 140), 30, ["1.5", "1.3"], amplitude=8, period=70)
    for ex in (290, 430):
        d.shape(circle(ex, 215, 72), "#f8ead0")
        d.spokes(ex, 215, 44, 72, 12, ["1.13", "1.15"], line=FINE)
        d.rings(ex, 215, [44, 30], ["#f7b733", "#2b2b2b"])
        d.shape(circle(ex + 10, 203, 9), "#ffffff", FINE)
    d.shape(polygon([(340, 262), (380, 262), (360, 312)]), "#f0a23a")
