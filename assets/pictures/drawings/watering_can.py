"""A watering can sprinkling a row of pansies, on a garden bench of planks."""

from drawing import *


def pansy(d, x, y, r, back, front, eye):
    for a in (-120, -60):
        d.shape(circle(*polar(x, y, r * 0.6, a), r * 0.55), back)
    for a in (180, 0, 90):
        d.shape(circle(*polar(x, y, r * 0.55, a), r * 0.5), front)
    d.shape(circle(x, y, r * 0.28), eye, LINE)


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "3.15")
    d.spokes(600, 90, 0, 900, 24, ["3.15", "2.15"])
    d.rings(600, 90, [70, 44], ["2.9", "1.10"])
    # Bench with planks.
    bench = rect(-10, 560, 740, 60)
    d.shape(bench, "1.7")
    with d.inside(bench):
        d.tiles((-10, 560, 730, 620), 150, ["1.7", "1.9"], kind="brick", line=LINE)
    for x in (60, 640):
        d.shape(rect(x - 20, 620, 40, 120), "1.5")
    # Flower pots along the bench with pansies.
    for i, x in enumerate((110, 280, 450)):
        d.shape(polygon([(x - 60, 470), (x + 60, 470), (x + 46, 560), (x - 46, 560)]), "1.9")
        d.shape(rect(x - 70, 450, 140, 30, 8), "1.8")
        for k, (dx, dy) in enumerate([(-40, 420), (40, 410), (0, 360)]):
            pansy(d, x + dx, dy, 44, ["14.9", "2.9", "5.11"][(i + k) % 3], ["14.12", "2.12", "5.13"][(i + k) % 3],
                  "2.8")
    # The can, tilted, its rose sprinkling drops.
    with d.moved(560, 230, degrees=-25):
        body = rect(-90, -80, 180, 170, 26)
        d.subject(body, "12.10")
        with d.inside(body, OUTLINE):
            d.stripes((-90, -80, 90, 90), 42, ["12.10", "12.12"])
            d.shape(heart(0, 10, 36), "0.11")
        d.subject(ribbon([(-80, 40), (-170, -10), (-230, -60)], 30, 0.7), "12.10")
        d.subject(polygon([(-230, -60), (-280, -110), (-250, -30)]), "12.8")
        d.subject(f"M-40,-80 A60,60 0 0,1 80,-80 L60,-80 A40,40 0 0,0 -20,-80 Z", "12.8")
    for x, y in [(236, 292), (268, 300), (204, 306), (250, 330), (220, 338)]:
        d.shape(drop(x, y, 11, -90), "4.12", FINE)
