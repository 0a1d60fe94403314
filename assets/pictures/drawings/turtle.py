"""A sea turtle with a shell of hexagons swimming over the reef with small fish."""

from drawing import *


def draw(d):
    sea = rect(-10, -10, 740, 740)
    d.shape(sea, "4.13")
    with d.inside(sea):
        d.stripes((0, 0, 720, 720), 100, ["4.13", "4.14"], degrees=-15, amplitude=20, period=300)
    # Flippers and head under the shell.
    for a, l, w in [(-40, 190, 90), (220, 190, 90), (40, 140, 66), (140, 140, 66)]:
        d.subject(ellipse(*polar(360, 370, 120 + l / 2, a), l / 2 + 10, w / 2, a), "11.10")
        fx, fy = polar(360, 370, 120 + l / 2, a)
        with d.inside(ellipse(fx, fy, l / 2 + 10, w / 2, a), OUTLINE):
            d.scales(sea, (fx - 120, fy - 120, fx + 120, fy + 120), 28, ["11.10", "11.12"])
    d.subject(ellipse(360, 150, 60, 66), "11.10")
    for s in (-1, 1):
        d.shape(circle(360 + s * 26, 138, 13), "15.3", FINE)
    d.shape(f"M330,170 Q360,196 390,170", None)
    shell = ellipse(360, 380, 190, 210)
    d.subject(shell, "1.9")
    with d.inside(shell, OUTLINE):
        d.tiles((170, 170, 550, 590), 52, ["1.9", "3.9", "1.11", "11.10"], kind="hex", line=LINE)
    d.subject(shell, None)
    d.line(ellipse(360, 380, 160, 180), LINE)
    # Small fish.
    for x, y, s, c in [(90, 380, 1, "0.10"), (630, 380, -1, "2.9"), (250, 670, -1, "6.11"), (480, 670, 1, "1.10")]:
        with d.moved(x, y, scale=1.0):
            d.shape(polygon([(s * 30, 0), (s * 70, -30), (s * 70, 30)]), c)
            d.shape(ellipse(0, 0, 50, 30), c)
            d.shape(circle(-s * 26, -6, 8), "7.15", FINE)
