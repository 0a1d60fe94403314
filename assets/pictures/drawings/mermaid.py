"""A mermaid on a rock among waves, shells and bubbles."""

from drawing import *
from figures import face, hand


def draw(d):
    sea = rect(-10, -10, 740, 740)
    d.shape(sea, "12.12")
    with d.inside(sea):
        d.stripes((0, 0, 720, 720), 60, ["12.13", "12.12", "12.11"], amplitude=14, period=140)
    for x, y, r in [(80, 120, 30), (120, 60, 18), (640, 200, 26), (600, 120, 16), (660, 60, 20)]:
        d.shape(circle(x, y, r), "12.15")
    # The rock.
    rock = smooth([(140, 720), (180, 560), (330, 520), (520, 560), (600, 720)])
    d.shape(rock, "15.12")
    with d.inside(rock):
        d.tiles((140, 520, 600, 720), 70, ["15.12", "15.13", "15.11"], kind="brick", line=LINE)
    d.shape(rock, None, LINE)
    # Tail of scales, curling to a fin.
    tail = ribbon([(330, 470), (300, 560), (380, 620), (520, 600), (580, 520)], 120, 0.35)
    d.subject(tail, "11.9")
    with d.inside(tail, OUTLINE):
        d.scales(tail, (230, 400, 660, 700), 34, ["11.9", "12.9", "11.11"])
    fin = smooth([(580, 520), (640, 420), (660, 480), (700, 430), (680, 540)])
    d.subject(fin, "12.9")
    with d.inside(fin, OUTLINE):
        d.spokes(590, 520, 0, 160, 9, ["12.9", "12.11"], degrees=-90, line=FINE)
    # Body, hair and shell top.
    d.subject(rect(290, 300, 120, 180, 50), "1.14")
    hair = smooth([(360, 110), (480, 170), (500, 320), (460, 480), (410, 380), (360, 300), (310, 380),
                   (250, 480), (220, 320), (240, 170)])
    d.subject(hair, "0.9")
    with d.inside(hair, OUTLINE):
        d.stripes((200, 100, 520, 500), 34, ["0.9", "0.11"], degrees=80, amplitude=12, period=90)
    face(d, 360, 230, 95)
    for s in (-1, 1):
        d.subject(heart(360 + s * 30, 350, 32), "8.11", LINE)
    d.subject(ribbon([(300, 330), (250, 400), (200, 420)], 36), "1.14")
    hand(d, 190, 420, 26)
    # A starfish and shells on the rock.
    d.shape(star(200, 620, 50, 22, 5), "1.10")
    for x, y in [(560, 695), (650, 700)]:
        sh = f"M{x - 40},{y} A40,40 0 0,1 {x + 40},{y} Z"
        d.shape(sh, "8.13")
        with d.inside(sh):
            d.spokes(x, y, 0, 44, 6, ["8.13", "8.11"], degrees=180, line=FINE)
