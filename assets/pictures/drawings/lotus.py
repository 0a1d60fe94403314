"""A lotus opening on a pond, lily pads and waves around it."""

from drawing import *


def draw(d):
    # Sky behind, a low sun, then the water in wavy bands.
    d.rings(360, 300, [230, 170], ["1.13", "1.11"])
    water = rect(-10, 380, 740, 360)
    d.shape(water, "12.12")
    with d.inside(water):
        d.stripes((0, 380, 720, 720), 48, ["12.12", "12.10", "12.13"], amplitude=10, period=120)
    # Lily pads with a notch and ribs.
    for cx, cy, r, a in [(110, 560, 90, 20), (610, 600, 100, 150), (560, 440, 60, 200), (150, 430, 55, -20)]:
        x0, y0 = polar(cx, cy, r, a - 12)
        x1, y1 = polar(cx, cy, r, a + 12)
        pad = f"M{cx},{cy} L{x0:.1f},{y0:.1f} A{r},{r} 0 1,0 {x1:.1f},{y1:.1f} Z"
        d.shape(pad, "11.9")
        with d.inside(pad):
            d.spokes(cx, cy, 0, r + 4, 7, ["11.9", "11.11"], degrees=a + 12, line=FINE)
    # The lotus: back petals, side petals, front petals, seed cup.
    for a, c in [(-90, "8.13"), (-120, "8.12"), (-60, "8.12"), (-150, "8.11"), (-30, "8.11")]:
        d.subject(petal(360, 470, a, 0, 250 if a == -90 else 220, 120, tip=0.1), c)
    for a, c in [(-105, "8.14"), (-75, "8.14"), (-135, "8.10"), (-45, "8.10"), (-165, "8.9"), (-15, "8.9")]:
        d.subject(petal(360, 480, a, 0, 170, 90, tip=0.1), c)
    d.subject(ellipse(360, 480, 150, 46), "11.10")
    with d.inside(ellipse(360, 480, 150, 46), OUTLINE):
        d.spokes(360, 540, 0, 200, 14, ["11.10", "11.12"], degrees=180, line=FINE)
    d.subject(rect(320, 390, 80, 40, 14), "2.10")
    for x in (336, 360, 384):
        d.shape(circle(x, 404, 7), "1.8", FINE)
    # Dragonfly.
    with d.moved(560, 150, degrees=-20):
        for a in (-25, 25, 155, 205):
            d.shape(ellipse(*polar(0, 0, 52, a), 50, 16, a), "4.13")
        d.shape(ribbon([(-40, 0), (40, 0), (120, 0)], 14, 0.6), "4.9")
        d.shape(circle(-44, 0, 16), "4.8")
