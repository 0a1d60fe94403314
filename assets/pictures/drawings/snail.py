"""A snail with a spiral shell of bands climbing a mushroom-lined log."""

from drawing import *


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "2.15")
    d.rings(600, 110, [70, 46], ["2.10", "1.10"])
    d.spokes(600, 110, 70, 110, 16, ["2.12", "2.14"], line=FINE)
    for x, y, c in [(90, 140, "3.12"), (220, 80, "3.13")]:
        d.leaf_with_rib(x - 70, y + 40, x + 70, y - 40, 50, c)
    log = rect(-10, 540, 740, 110, 40)
    d.shape(log, "1.5")
    with d.inside(log):
        d.stripes((-10, 540, 730, 650), 28, ["1.5", "1.7"], amplitude=6, period=120)
    d.rings(690, 595, [50, 34, 18], ["1.11", "1.12", "1.13"])
    d.shape(rect(-10, 650, 740, 90), "3.10")
    # Foot and head with feelers.
    foot = smooth([(140, 540), (180, 470), (470, 480), (600, 500), (610, 545)])
    d.subject(foot, "8.12")
    for tip in ((560, 250), (670, 270)):
        d.subject(ribbon([(610, 360), tip], 14), "8.12", LINE)
        d.subject(circle(*tip, 20), "8.10", LINE)
    d.subject(ellipse(605, 420, 56, 90, 10), "8.12")
    d.shape(circle(612, 390, 14), "15.3", FINE)
    d.shape(smooth([(590, 440), (615, 452), (640, 440), (615, 468)]), "8.9", FINE)
    # The shell: ever smaller whorls, each cut into chambers.
    shell = circle(330, 340, 180)
    d.subject(shell, "14.11")
    with d.inside(shell, OUTLINE):
        colours = ["14.11", "2.11", "12.11", "0.11", "3.11", "14.13"]
        for k, r in enumerate([180, 136, 98, 66, 40]):
            cx = 330 - (180 - r) * 0.55
            d.shape(circle(cx, 340 + (180 - r) * 0.1, r), colours[k])
            n = 8 - k
            for i in range(n):
                a = i * 360 / n + 20 * k
                d.line(polyline([polar(cx, 340 + (180 - r) * 0.1, 0, a),
                                 polar(cx, 340 + (180 - r) * 0.1, r + 2, a)]), LINE)
    # Mushrooms along the log.
    for x, s in [(60, 1.0)]:
        d.shape(rect(x - 12 * s, 500, 24 * s, 44 * s), "7.15")
        d.shape(f"M{x - 46 * s},{505} A{46 * s},{40 * s} 0 0,1 {x + 46 * s},505 Z", "0.9")
