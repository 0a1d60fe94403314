"""An elephant in a festive blanket and headdress, raising its trunk to a balloon."""

from drawing import *


def draw(d):
    bg = rect(-10, -10, 740, 740)
    d.shape(bg, "2.14")
    with d.inside(bg):
        d.tiles((0, 0, 720, 720), 90, ["2.14", "1.15"], kind="diamond", line=FINE)
    d.shape(rect(-10, 620, 740, 120), "3.11")
    # Legs, tail, body.
    for x in (220, 300, 440, 520):
        d.subject(rect(x - 40, 460, 80, 190, 24), "15.12")
        d.subject(ellipse(x, 640, 44, 18), "7.15", LINE)
    d.subject(ribbon([(580, 400), (640, 440), (650, 520)], 16), "15.12")
    body = ellipse(380, 400, 230, 150)
    d.subject(body, "15.12")
    with d.inside(body, OUTLINE):
        blanket = rect(250, 250, 260, 230, 30)
        d.shape(blanket, "0.9")
        with d.inside(blanket):
            d.stripes((250, 250, 510, 480), 46, ["0.9", "2.9", "14.10"], degrees=0)
            for x in range(270, 510, 48):
                d.shape(circle(x, 461, 16), "2.11", FINE)
    # Head, ear, trunk raised.
    d.subject(ribbon([(160, 400), (100, 330), (90, 230), (120, 160)], 60, 0.5), "15.12")
    head = circle(190, 330, 110)
    d.subject(head, "15.12")
    ear = smooth([(230, 250), (330, 240), (350, 360), (280, 420), (230, 400)])
    d.subject(ear, "15.13")
    with d.inside(ear, OUTLINE):
        d.shape(smooth([(250, 280), (310, 280), (320, 360), (270, 390), (250, 370)]), "8.13")
    d.shape(circle(165, 300, 20), "15.3", FINE)
    d.subject(polygon([(130, 420), (120, 470), (170, 430)]), "7.15", LINE)
    # Headdress.
    head_piece = polygon([(130, 230), (250, 230), (190, 150)])
    d.subject(head_piece, "2.9")
    with d.inside(head_piece, OUTLINE):
        d.stripes((130, 150, 250, 230), 26, ["2.9", "0.10"], degrees=0)
    d.subject(drop(190, 130, 20), "0.9", LINE)
    # Balloon on its string.
    d.line(smooth([(120, 160), (180, 140), (240, 100)], closed=False), FINE)
    d.shape(ellipse(260, 55, 40, 48), "4.10")
    for x, y in [(480, 120), (600, 200)]:
        d.shape(smooth([(x - 70, y + 20), (x - 40, y - 20), (x, y - 30), (x + 40, y - 20), (x + 70, y + 20)]), "7.15")
