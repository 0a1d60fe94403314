"""A hexagon rosette: six rhombi around a centre, ringed by hexagons and triangles."""

from drawing import *


def draw(d):
    bg = rect(-10, -10, 740, 740)
    d.shape(bg, "12.14")
    with d.inside(bg):
        d.tiles((0, 0, 720, 720), 48, ["12.14", "12.15", "4.14"], kind="hex", line=FINE)
    outer = regular(360, 360, 320, 6, 0)
    d.subject(outer, "12.10")
    with d.inside(outer, OUTLINE):
        for i in range(6):
            a = i * 60
            p1, p2 = polar(360, 360, 320, a), polar(360, 360, 320, a + 60)
            mid = polar(360, 360, 230, a + 30)
            d.shape(polygon([p1, p2, mid]), "12.12" if i % 2 else "4.12")
            for k in (0, 1):
                d.shape(circle(*polar(360, 360, 250, a + 15 + 30 * k), 22), "2.11", FINE)
    d.subject(regular(360, 360, 230, 6, 30), "14.12")
    for i in range(6):
        a = i * 60 + 30
        tip = polar(360, 360, 200, a)
        l = polar(360, 360, 110, a - 30)
        r = polar(360, 360, 110, a + 30)
        d.shape(polygon([(360, 360), l, tip, r]), ["0.11", "2.11", "3.11", "12.11", "14.11", "1.11"][i])
        d.shape(regular(*polar(360, 360, 130, a), 30, 6, a), "7.15", FINE)
    d.subject(regular(360, 360, 60, 6, 0), "2.9")
    d.rings(360, 360, [30], ["1.9"])
