"""A big heart of bands and tiles inside a frame of small hearts."""

from drawing import *


def draw(d):
    bg = rect(-10, -10, 740, 740)
    d.shape(bg, "8.15")
    with d.inside(bg):
        d.stripes((0, 0, 720, 720), 60, ["8.15", "7.15"], degrees=45)
    for i in range(8):
        for x, y in [(45 + 90 * i, 45), (45 + 90 * i, 675)]:
            d.shape(heart(x, y - 4, 34), "8.12" if i % 2 else "0.12")
    for i in range(1, 7):
        for x, y in [(45, 45 + 90 * i), (675, 45 + 90 * i)]:
            d.shape(heart(x, y - 4, 34), "0.12" if i % 2 else "8.12")
    h = heart(360, 340, 250)
    d.subject(h, "0.9")
    with d.inside(h, OUTLINE):
        bands = [(100, 170), (170, 250), (250, 340), (340, 440)]
        colours = [["0.11", "8.12"], ["0.9", "8.10"], ["8.12", "2.12"], ["0.10", "8.11"]]
        for k, (r0, r1) in enumerate(bands):
            d.spokes(360, 430, r0, r1, 8 + 4 * k, colours[k], degrees=-90 + 11 * k)
        d.shape(circle(360, 430, 100), "2.12")
    d.subject(heart(360, 420, 62), "2.10")
