"""The sun and the moon sharing one round face, day rays on one side, night stars on the other."""

from drawing import *


def draw(d):
    day = rect(-10, -10, 370, 740)
    night = rect(360, -10, 370, 740)
    d.shape(day, "2.14")
    with d.inside(day):
        d.spokes(360, 360, 0, 620, 28, ["2.14", "1.14"])
    d.shape(night, "13.7")
    with d.inside(night):
        d.stripes((360, -10, 730, 730), 80, ["13.7", "13.8", "13.6"], amplitude=14, period=180)
    for x, y, r in [(450, 70, 36), (640, 150, 34), (610, 610, 38), (470, 670, 30), (680, 420, 32),
                    (660, 40, 28), (560, 30, 26), (690, 280, 28), (690, 560, 26), (560, 700, 28)]:
        d.shape(star(x, y, r, r * 0.45, 5), "2.12")
    # Sun's rays: wavy flames on the left half.
    for i in range(9):
        a = 100 + i * 20
        d.subject(drop(*polar(360, 360, 260, a), 40, a), "1.9" if i % 2 else "2.9")
    d.subject(circle(360, 360, 240), "2.10")
    with d.inside(circle(360, 360, 240), OUTLINE):
        moon = rect(360, 100, 260, 520)
        d.shape(moon, "13.11")
        d.rings(360, 360, [240, 200], ["2.10", "2.11"])
        with d.inside(rect(360, 100, 260, 520)):
            d.rings(360, 360, [240, 200], ["13.11", "13.13"])
            for x, y, r in [(470, 240, 26), (540, 320, 20), (530, 430, 24), (440, 540, 22), (550, 520, 18)]:
                d.shape(circle(x, y, r), "13.10", LINE)
        d.line(polyline([(360, 100), (360, 620)]), LINE)
        for s, (lid, iris) in ((-1, ("2.12", "1.6")), (1, ("13.13", "13.6"))):
            d.shape(ellipse(360 + s * 80, 320, 44, 30), "7.15", LINE)
            d.shape(circle(360 + s * 80, 322, 18), iris, FINE)
            d.shape(circle(360 + s * 110, 410, 30), "0.12" if s < 0 else "14.12", FINE)
        d.shape(smooth([(300, 440), (360, 470), (420, 440), (360, 510)]), "0.10")
