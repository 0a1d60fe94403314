"""A wreath of daisies and leaves around a heart of bands."""

from drawing import *


def daisy(d, x, y, r, petal_colour, heart_colour, turn=0):
    d.petals(x, y, 9, r * 0.3, r, r * 0.6, [petal_colour], degrees=turn, tip=0.5)
    d.shape(circle(x, y, r * 0.34), heart_colour)


def draw(d):
    d.rings(360, 360, [350], ["12.14"])
    # Leaves pointing around the ring, then daisies over them.
    for i in range(8):
        a = 22.5 + i * 45
        x, y = polar(360, 360, 250, a)
        for k, side in ((0, 1), (1, -1)):
            tx, ty = polar(360, 360, 250 + side * 95, a + (12 if k else -12))
            d.leaf_with_rib(x, y, tx, ty, 48, "11.8" if k else "11.10")
    for i in range(8):
        x, y = polar(360, 360, 250, i * 45)
        daisy(d, x, y, 66, "7.15" if i % 2 else "2.13", "1.9" if i % 2 else "2.8", turn=i * 7)
    for i in range(8):
        x, y = polar(360, 360, 250, 22.5 + i * 45)
        d.shape(circle(x, y, 28), "0.10")
        d.shape(circle(x, y, 14), "0.8", FINE)
    # The heart, in bands.
    h = heart(360, 350, 120)
    d.subject(h, "0.9")
    with d.inside(h, OUTLINE):
        d.stripes((200, 220, 520, 500), 34, ["0.9", "0.12", "8.12", "0.14"], degrees=-30, amplitude=10,
                  period=90)
    # Corner sprigs.
    for cx, cy, a in [(60, 60, 45), (660, 60, 135), (60, 660, -45), (660, 660, -135)]:
        for k in (-30, 0, 30):
            tx, ty = polar(cx, cy, 90, a + k)
            d.leaf_with_rib(cx, cy, tx, ty, 44, "11.9")
        d.shape(circle(cx, cy, 26), "8.12")
