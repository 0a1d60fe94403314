"""A castle of three towers with flags, a gate and a moat with a drawbridge."""

from drawing import *


def tower(d, x, top, w, colour, roof):
    body = rect(x - w / 2, top, w, 560 - top)
    d.subject(body, colour)
    with d.inside(body, OUTLINE):
        d.tiles((x - w / 2, top, x + w / 2, 560), 44, [colour, "7.13"], kind="brick", line=FINE)
    for k in range(3):
        d.subject(rect(x - w / 2 + k * w / 2.5 - 4, top - 30, w / 5 + 8, 40), colour, LINE)
    cone = polygon([(x - w / 2 - 16, top - 26), (x, top - 190), (x + w / 2 + 16, top - 26)])
    d.subject(cone, roof)
    with d.inside(cone, OUTLINE):
        d.stripes((x - w, top - 200, x + w, top), 40, [roof, "7.15"], degrees=0)
    d.subject(rect(x - 4, top - 250, 8, 70), "15.10", LINE)
    flag = polygon([(x + 4, top - 250), (x + 70, top - 230), (x + 4, top - 205)])
    d.subject(flag, "0.9", LINE)
    d.shape(ellipse(x, top + 80, 20, 34), "13.9")


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "4.14")
    for x, y in [(110, 90), (600, 160)]:
        for k in range(3):
            d.shape(circle(x + (k - 1) * 40, y - (16 if k == 1 else 0), 34), "7.15")
    d.shape(smooth([(-20, 500), (200, 470), (500, 490), (740, 460), (740, 740), (-20, 740)]), "3.10")
    moat = rect(-10, 600, 740, 70)
    d.shape(moat, "12.11")
    with d.inside(moat):
        d.stripes((-10, 600, 730, 670), 24, ["12.11", "12.13"], amplitude=6, period=60)
    d.shape(rect(-10, 560, 740, 40), "15.12")
    tower(d, 140, 300, 130, "15.13", "13.10")
    tower(d, 580, 300, 130, "15.13", "13.10")
    keep = rect(200, 330, 320, 230)
    d.subject(keep, "15.12")
    with d.inside(keep, OUTLINE):
        d.tiles((200, 330, 520, 560), 40, ["15.12", "15.14"], kind="brick", line=FINE)
    for k in range(5):
        d.subject(rect(206 + k * 64, 300, 40, 40), "15.12", LINE)
    tower(d, 360, 200, 150, "15.14", "0.9")
    gate = smooth([(310, 560), (310, 450), (360, 400), (410, 450), (410, 560)])
    d.shape(gate, "1.6")
    with d.inside(gate):
        d.stripes((300, 400, 420, 560), 24, ["1.6", "1.8"], degrees=90)
    bridge = polygon([(310, 560), (410, 560), (430, 680), (290, 680)])
    d.shape(bridge, "1.9")
    with d.inside(bridge):
        d.stripes((280, 560, 440, 690), 30, ["1.9", "1.11"])
    d.shape(rect(-10, 670, 740, 60), "3.9")
