"""A striped cat curled on a round rug beside a ball of wool, under a window."""

from drawing import *


def draw(d):
    wall = rect(-10, -10, 740, 740)
    d.shape(wall, "1.14")
    with d.inside(wall):
        d.stripes((0, 0, 720, 720), 60, ["1.14", "1.15"], degrees=90)
    win = rect(440, 60, 220, 200, 100)
    d.shape(win, "12.13")
    with d.inside(win):
        d.tiles((440, 60, 660, 260), 110, ["12.13", "12.14"], line=LINE)
    d.shape(rect(-10, 520, 740, 220), "9.12")
    # The rug of rings.
    for k, (rx, ry, c) in enumerate([(300, 110, "8.10"), (240, 86, "2.12"), (180, 64, "4.12"), (120, 42, "8.13")]):
        d.shape(ellipse(340, 580, rx, ry), c)
    # Tail, body, head.
    d.subject(ribbon([(520, 540), (600, 500), (620, 420), (580, 380)], 40, 0.6), "1.9")
    body = ellipse(360, 470, 190, 120)
    d.subject(body, "1.9")
    with d.inside(body, OUTLINE):
        d.stripes((170, 350, 550, 590), 40, ["1.9", "1.11"], degrees=70)
        d.shape(ellipse(300, 520, 120, 70), "1.13")
    for x in (230, 330):
        d.subject(ellipse(x, 580, 46, 24), "1.13")
    for s in (-1, 1):
        d.subject(polygon([(240 + s * 80, 260), (240 + s * 100, 160), (240 + s * 20, 220)]), "1.9")
        d.shape(polygon([(240 + s * 76, 240), (240 + s * 92, 185), (240 + s * 40, 222)]), "8.12", FINE)
    head = ellipse(240, 320, 130, 110)
    d.subject(head, "1.9")
    with d.inside(head, OUTLINE):
        for dx, l in ((-40, 50), (0, 64), (40, 50)):
            d.shape(drop(240 + dx, 218, 14, 90), "1.7", FINE)
        for s in (-1, 1):
            for k in range(2):
                d.shape(ellipse(240 + s * 118, 300 + 34 * k, 30, 10, s * 10), "1.7", FINE)
        d.shape(ellipse(240, 370, 70, 46), "1.14")
    for s in (-1, 1):
        d.shape(ellipse(240 + s * 50, 310, 26, 32), "3.10")
        d.shape(ellipse(240 + s * 50, 312, 8, 24), "15.3", FINE)
        for k in (-1, 1):
            d.line(polyline([(240 + s * 60, 370 + k * 10), (240 + s * 150, 360 + k * 30)]), FINE)
    d.shape(heart(240, 352, 14), "8.10", FINE)
    # Ball of wool.
    ball = circle(610, 650, 60)
    d.shape(ball, "4.10")
    with d.inside(ball):
        d.stripes((550, 590, 670, 710), 26, ["4.10", "4.12"], degrees=35, amplitude=10, period=80)
