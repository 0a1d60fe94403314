"""A striped lighthouse on the rocks, beams over the sea, gulls and a sailing boat."""

from drawing import *


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "1.14")
    sky = rect(-10, -10, 740, 500)
    with d.inside(sky):
        d.spokes(400, 145, 0, 900, 20, ["1.14", "2.13"], degrees=5)
    sea = rect(-10, 470, 740, 270)
    d.shape(sea, "12.10")
    with d.inside(sea):
        d.stripes((-10, 470, 730, 740), 40, ["12.10", "12.12", "12.8"], amplitude=10, period=110)
    # Rocks.
    for x, y, rx, ry, c in [(400, 610, 190, 80, "15.11"), (250, 640, 110, 60, "15.12"), (560, 650, 100, 50,
                                                                                            "15.10")]:
        r = ellipse(x, y, rx, ry)
        d.shape(r, c)
        with d.inside(r):
            d.scales(r, (x - rx, y - ry, x + rx, y + ry), 40, [c, "15.13"])
    # Tower in bands, a door and windows.
    tower = polygon([(330, 560), (350, 200), (450, 200), (470, 560)])
    d.subject(tower, "0.9")
    with d.inside(tower, OUTLINE):
        d.stripes((320, 200, 480, 560), 60, ["0.9", "7.15"], degrees=-8)
        d.shape(rect(375, 480, 50, 80, 24), "1.5")
        d.shape(ellipse(400, 300, 16, 24), "12.12")
        d.shape(ellipse(400, 400, 16, 24), "12.12")
    d.subject(rect(320, 180, 160, 30, 6), "15.10")
    lamp = rect(350, 110, 100, 70)
    d.subject(lamp, "2.9")
    with d.inside(lamp, OUTLINE):
        d.stripes((350, 110, 450, 180), 34, ["2.9", "2.11"], degrees=90)
    d.subject(polygon([(340, 115), (400, 60), (460, 115)]), "0.8")
    d.subject(circle(400, 58, 12), "15.10", LINE)
    # Boat with a two-coloured sail.
    with d.moved(130, 470):
        d.shape(polygon([(-70, 0), (70, 0), (50, 34), (-50, 34)]), "1.6")
        d.shape(polygon([(-4, -10), (-4, -130), (-70, -10)]), "7.15")
        d.shape(polygon([(4, -10), (4, -110), (60, -10)]), "0.11")
    # Gulls.
    for x, y in [(580, 90), (640, 160), (540, 210)]:
        d.shape(f"M{x - 40},{y} Q{x - 20},{y - 24} {x},{y} Q{x + 20},{y - 24} {x + 40},{y} "
                f"Q{x + 20},{y - 10} {x},{y + 8} Q{x - 20},{y - 10} {x - 40},{y} Z", "7.15")
