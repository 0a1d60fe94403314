"""A summer dress on a hanger, its skirt in flowered panels, against a wardrobe door."""

from drawing import *


def draw(d):
    door = rect(-10, -10, 740, 740)
    d.shape(door, "9.14")
    with d.inside(door):
        d.stripes((0, 0, 720, 720), 72, ["9.14", "9.15"], degrees=90)
    # Hanger.
    d.line(smooth([(360, 90), (380, 60), (360, 36), (340, 52)], closed=False), LINE + 1)
    d.subject(polygon([(360, 88), (560, 170), (550, 186), (170, 186), (160, 170)]), "1.6", LINE)
    # Bodice with straps and a bow.
    bodice = polygon([(260, 180), (460, 180), (440, 340), (280, 340)])
    d.subject(bodice, "0.10")
    with d.inside(bodice, OUTLINE):
        d.tiles((260, 180, 460, 340), 70, ["0.10", "0.12"], kind="diamond", line=FINE)
    # Skirt of eight panels, each with a flower.
    skirt = "M280,330 L440,330 L620,680 Q360,720 100,680 Z"
    d.subject(skirt, "8.12")
    with d.inside(skirt, OUTLINE):
        for i in range(8):
            x0 = 100 + i * 65
            d.shape(polygon([(280 + i * 20, 330), (300 + i * 20, 330), (x0 + 65, 720), (x0, 720)]),
                    "8.12" if i % 2 else "2.13")
        for x, y, c in [(200, 560, "4.11"), (330, 470, "0.10"), (450, 560, "14.12"), (560, 600, "2.10"),
                        (300, 600, "3.10")]:
            d.petals(x, y, 5, 8, 44, 46, [c], tip=0.45)
            d.shape(circle(x, y, 14), "2.9", FINE)
        d.shape(rect(80, 640, 560, 80), "0.10")
        with d.inside(rect(80, 640, 560, 80)):
            d.scales(rect(80, 640, 560, 80), (80, 640, 640, 720), 40, ["0.10", "7.15"])
    d.subject(rect(270, 320, 180, 36, 10), "13.10")
    d.subject(smooth([(360, 338), (300, 300), (290, 380)]), "13.11", LINE)
    d.subject(smooth([(360, 338), (420, 300), (430, 380)]), "13.11", LINE)
    d.subject(circle(360, 338, 18), "13.9", LINE)
