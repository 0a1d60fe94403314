"""A clown with a ruffled collar holding a bunch of balloons, on a circus floor."""

from drawing import *
from figures import face, hand


def draw(d):
    tent = rect(-10, -10, 740, 740)
    d.shape(tent, "0.13")
    with d.inside(tent):
        d.spokes(360, -200, 0, 1200, 28, ["0.13", "7.15"], degrees=0)
    floor = smooth([(-20, 610), (360, 580), (740, 610), (740, 740), (-20, 740)])
    d.shape(floor, "1.11")
    with d.inside(floor):
        d.tiles((-20, 580, 740, 740), 80, ["1.11", "2.11"], kind="square", line=LINE, degrees=45)
    d.shape(floor, None, LINE)
    # Balloons on strings.
    for x, y, c in [(540, 120, "0.9"), (630, 190, "4.10"), (560, 260, "2.9"), (660, 70, "6.11")]:
        d.line(smooth([(x, y + 60), (x - 30, y + 160), (505, 400)], closed=False), FINE)
    for x, y, c in [(540, 120, "0.9"), (630, 190, "4.10"), (560, 260, "2.9"), (660, 70, "6.11")]:
        d.shape(ellipse(x, y, 50, 62), c)
        d.shape(ellipse(x - 18, y - 22, 10, 16, 30), "7.15", FINE)
    # Baggy suit of stripes with big buttons.
    suit = smooth([(250, 380), (470, 380), (510, 560), (450, 640), (270, 640), (210, 560)])
    d.subject(suit, "3.9")
    with d.inside(suit, OUTLINE):
        d.stripes((200, 370, 520, 650), 44, ["3.9", "2.10", "0.10"], degrees=90)
        for y in (440, 510, 580):
            d.shape(circle(360, y, 18), "4.9", LINE)
    for x in (300, 420):
        d.subject(ellipse(x, 650, 70, 30), "0.8")
    d.subject(ribbon([(460, 420), (500, 400), (505, 380)], 50), "3.9")
    hand(d, 505, 390, 28, "7.15")
    d.subject(ribbon([(260, 420), (200, 470), (190, 530)], 50), "3.9")
    hand(d, 190, 540, 28, "7.15")
    # Ruffled collar of petals.
    for k in range(9):
        a = math.radians(200 - k * 27.5)
        x, y = 360 + 140 * math.cos(a), 350 + 50 * math.sin(a)
        d.subject(circle(x, y, 40), "2.11" if k % 2 else "8.12")
    # Head with hair tufts, a red nose and a little hat.
    for s in (-1, 1):
        for k in range(3):
            d.subject(circle(360 + s * (105 + 10 * k), 230 + 40 * k - 30, 40), "1.8")
    face(d, 360, 260, 110, skin="7.15")
    d.subject(circle(360, 285, 24), "0.8", LINE)
    hat = polygon([(300, 160), (420, 160), (360, 40)])
    d.subject(hat, "14.10")
    with d.inside(hat, OUTLINE):
        d.stripes((300, 40, 420, 160), 30, ["14.10", "14.13"], degrees=0)
    d.subject(circle(360, 40, 22), "2.9", LINE)
