"""A five-pointed star of facets, with smaller stars and a ring of dots around it."""

from drawing import *


def draw(d):
    sky = rect(-10, -10, 740, 740)
    d.shape(sky, "13.12")
    with d.inside(sky):
        d.spokes(360, 370, 0, 600, 30, ["13.12", "13.14"], degrees=-90)
    for i in range(20):
        d.shape(circle(*polar(360, 370, 320, i * 18 - 90), 20), "2.11" if i % 2 else "6.12")
    for x, y, r in [(80, 80, 54), (640, 80, 50), (90, 640, 48), (630, 640, 56)]:
        d.shape(star(x, y, r, r * 0.45, 5), "2.10")
    s = star(360, 380, 290, 130, 5)
    d.subject(s, "2.9")
    with d.inside(s, OUTLINE):
        for i in range(10):
            a = -90 + i * 36
            p = polar(360, 380, 290 if i % 2 == 0 else 130, a)
            q = polar(360, 380, 290 if i % 2 == 1 else 130, a + 36)
            d.shape(polygon([(360, 380), p, q]), "2.9" if i % 2 else "1.10")
        for i in range(5):
            x, y = polar(360, 380, 200, -90 + i * 72)
            d.shape(circle(x, y, 26), "0.10", LINE)
    d.subject(regular(360, 380, 70, 5), "0.9")
    d.subject(star(360, 380, 50, 24, 5), "2.12", LINE)
