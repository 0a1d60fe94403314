"""A big scaly fish among coral, weed and bubbles."""

from drawing import *


def draw(d):
    sea = rect(-10, -10, 740, 740)
    d.shape(sea, "12.12")
    with d.inside(sea):
        d.stripes((0, 0, 720, 720), 90, ["12.13", "12.12"], degrees=0, amplitude=16, period=220)
    # Sand, weed and coral.
    d.shape(smooth([(-20, 640), (360, 610), (740, 650), (740, 740), (-20, 740)]), "2.13")
    for x, h in [(60, 300), (110, 220), (650, 260)]:
        d.shape(ribbon([(x, 740), (x + 30, 620), (x - 20, 520), (x + 10, 740 - h)], 34, 0.4), "11.8")
    for i, (x, y) in enumerate([(520, 560), (590, 520), (460, 520)]):
        d.shape(ribbon([(x, 680), (x, y)], 30), "0.11")
        d.shape(circle(x, y, 26), "0.12")
    # Tail and fins first, then the body of scales.
    tail = polygon([(520, 330), (680, 210), (650, 330), (680, 460)])
    d.subject(tail, "1.9")
    with d.inside(tail, OUTLINE):
        d.spokes(520, 330, 0, 200, 8, ["1.9", "1.11"], degrees=-40, line=FINE)
    d.subject(smooth([(260, 230), (340, 130), (440, 170), (420, 240)]), "1.10")
    d.subject(smooth([(300, 420), (360, 500), (420, 430)]), "1.10")
    body = smooth([(110, 330), (220, 220), (400, 210), (540, 330), (400, 440), (220, 440)])
    d.subject(body, "2.10")
    with d.inside(body, OUTLINE):
        d.scales(body, (220, 180, 560, 470), 36, ["2.10", "1.11", "2.12"])
        face = smooth([(110, 330), (200, 230), (250, 330), (200, 430)])
        d.shape(face, "1.10")
        d.shape(circle(180, 300, 28), "7.15")
        d.shape(circle(180, 300, 14), "15.3", FINE)
        d.shape(ellipse(135, 355, 22, 12), "0.10", FINE)
    for x, y, r in [(100, 200, 26), (70, 130, 20), (120, 70, 16), (340, 70, 22), (600, 120, 18)]:
        d.shape(circle(x, y, r + 4), "12.15")
