"""A cottage with a tiled roof, brick walls, flower boxes and a garden path."""

from drawing import *


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "4.14")
    d.shape(circle(600, 110, 60), "2.9")
    for x, y in [(120, 90), (300, 60)]:
        d.shape(smooth([(x - 70, y + 20), (x - 40, y - 20), (x, y - 30), (x + 40, y - 20), (x + 70, y + 20)]),
                "7.15")
    grass = smooth([(-20, 560), (360, 540), (740, 560), (740, 740), (-20, 740)])
    d.shape(grass, "3.11")
    # A path of stepping stones up to the door.
    for i, (x, y, r) in enumerate([(360, 690, 48), (330, 620, 38), (372, 575, 30)]):
        d.shape(ellipse(x, y, r * 1.5, r * 0.6), "15.13")
    # Walls of brick.
    wall = rect(150, 300, 420, 260)
    d.subject(wall, "1.12")
    with d.inside(wall, OUTLINE):
        d.tiles((150, 300, 570, 560), 52, ["1.12", "1.13", "1.11"], kind="brick", line=FINE)
    # Door and windows with boxes of flowers.
    door = rect(315, 400, 90, 160, 40)
    d.shape(door, "9.9")
    with d.inside(door):
        d.stripes((315, 400, 405, 560), 30, ["9.9", "9.11"], degrees=90)
    d.shape(circle(390, 485, 8), "2.8", FINE)
    for x in (190, 440):
        win = rect(x, 360, 90, 90, 8)
        d.shape(win, "12.13")
        with d.inside(win):
            d.tiles((x, 360, x + 90, 450), 45, ["12.13", "12.14"], line=LINE)
        d.shape(rect(x - 10, 450, 110, 30, 6), "11.9")
        for k in range(3):
            d.shape(circle(x + 12 + k * 33, 438, 19), ["0.10", "2.10", "6.11"][k], FINE)
    # Roof of scales, chimney with smoke.
    d.subject(rect(450, 120, 60, 120), "0.9")
    for i, (x, y, r) in enumerate([(500, 85, 22), (530, 50, 28)]):
        d.shape(circle(x, y, r), "7.13")
    roof = polygon([(110, 310), (360, 120), (610, 310)])
    d.subject(roof, "0.10")
    with d.inside(roof, OUTLINE):
        d.scales(roof, (110, 110, 610, 320), 36, ["0.10", "0.12", "0.8"])
    d.subject(circle(360, 220, 34), "12.14")
    d.spokes(360, 220, 0, 34, 4, ["12.14", "12.13"], degrees=45, line=FINE)
    # Fence and flowers in the grass.
    for x in list(range(20, 150, 40)) + list(range(580, 720, 40)):
        d.shape(polygon([(x, 640), (x + 12, 620), (x + 24, 640), (x + 24, 720), (x, 720)]), "7.15")
    d.shape(rect(0, 650, 150, 16), "7.15")
    d.shape(rect(570, 650, 160, 16), "7.15")
    for x, y, c in [(80, 590, "0.11"), (620, 600, "6.12"), (230, 620, "2.10"), (500, 630, "8.12")]:
        d.petals(x, y, 5, 8, 50, 52, [c], tip=0.45)
        d.shape(circle(x, y, 15), "2.8", FINE)
