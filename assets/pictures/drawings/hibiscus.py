"""A hibiscus with two butterflies, on a ground of big leaves."""

from drawing import *


def butterfly(d, x, y, degrees, c):
    with d.moved(x, y, degrees):
        for s in (-1, 1):
            up = ellipse(s * 44, -30, 52, 38, s * 30)
            d.shape(up, c[0])
            with d.inside(up):
                d.shape(circle(s * 54, -36, 20), c[1])
            d.shape(ellipse(s * 34, 30, 34, 26, -s * 30), c[2])
        d.shape(ellipse(0, 0, 10, 44), "15.8")
        d.line(smooth([(-4, -40), (-14, -64), (-26, -72)], closed=False), FINE)
        d.line(smooth([(4, -40), (14, -64), (26, -72)], closed=False), FINE)


def draw(d):
    d.tiles((0, 0, 720, 720), 44, ["0.15", "7.15", "1.15"], kind="hex", line=FINE)
    for x0, y0, x1, y1, c in [(0, 720, 170, 400, "11.8"), (720, 720, 560, 380, "11.9"), (0, 300, 200, 40, "11.10"),
                              (720, 250, 520, 30, "11.8"), (260, 760, 120, 560, "11.11"),
                              (470, 760, 640, 580, "11.10")]:
        d.leaf_with_rib(x0, y0, x1, y1, 130, c)
    # Five broad petals with veins, a dark eye and the long stamen.
    for i in range(5):
        a = -90 + i * 72
        p = ellipse(*polar(360, 360, 140, a), 140, 125, a)
        d.subject(p, "0.9" if i % 2 else "0.10")
        with d.inside(p, OUTLINE):
            for k in (-18, 0, 18):
                d.line(polyline([(360, 360), polar(360, 360, 260, a + k)]), LINE)
    d.subject(circle(360, 360, 70), "0.5")
    d.subject(ribbon([(360, 360), (400, 280), (430, 200)], 16), "2.9")
    for a in range(0, 360, 60):
        d.subject(circle(*polar(430, 200, 22, a), 12), "2.8", LINE)
    d.subject(circle(430, 200, 18), "1.8", LINE)
    butterfly(d, 110, 110, -20, ["4.9", "2.10", "4.12"])
    butterfly(d, 630, 640, 25, ["6.10", "2.11", "6.12"])
