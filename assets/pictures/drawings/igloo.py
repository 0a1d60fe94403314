"""An igloo of ice blocks under the northern lights, with a penguin and snowflakes."""

from drawing import *


def flake(d, x, y, r):
    d.shape(star(x, y, r, r * 0.55, 6), "4.14", FINE)
    d.shape(regular(x, y, r * 0.4, 6, -60), "4.13", FINE)


def draw(d):
    sky = rect(-10, -10, 740, 740)
    d.shape(sky, "13.8")
    with d.inside(sky):
        d.stripes((0, -40, 720, 540), 60, ["3.12", "12.11", "14.11", "13.8"], degrees=-10, amplitude=30,
                  period=300)
    for x, y, r in [(90, 90, 56), (630, 100, 58), (300, 70, 46), (480, 190, 50)]:
        flake(d, x, y, r)
    snow = smooth([(-20, 480), (300, 450), (740, 480), (740, 740), (-20, 740)])
    d.shape(snow, "7.15")
    d.shape(smooth([(-20, 640), (360, 600), (740, 650), (740, 740), (-20, 740)]), "4.14")
    # The dome of blocks and its tunnel.
    dome = "M150,560 A210,220 0 0,1 570,560 Z"
    d.subject(dome, "4.14")
    with d.inside(dome, OUTLINE):
        for k in range(6):
            y = 560 - 40 * (k + 1)
            d.line(polyline([(140, y), (580, y)]), LINE)
            for x in range(150 + (30 if k % 2 else 0), 580, 60):
                d.line(polyline([(x, y), (x, y + 40)]), LINE)
        for i, x in enumerate(range(150, 580, 60)):
            d.line(polyline([(x, 520), (x, 560)]), LINE)
    tunnel = "M470,560 L470,480 A60,60 0 0,1 590,480 L590,560 Z"
    d.subject(tunnel, "4.13")
    d.shape("M500,560 L500,500 A30,30 0 0,1 560,500 L560,560 Z", "13.6")
    # A penguin.
    with d.moved(120, 500):
        d.subject(ellipse(0, 40, 58, 84), "15.7")
        d.subject(ellipse(0, 52, 38, 64), "7.15")
        d.subject(circle(0, -40, 44), "15.7")
        d.subject(ellipse(0, -30, 32, 28), "7.15")
        for s in (-1, 1):
            d.shape(circle(s * 13, -36, 8), "15.3", FINE)
            d.subject(ellipse(s * 22, 122, 22, 10), "1.8", LINE)
        d.subject(polygon([(-10, -26), (10, -26), (0, -10)]), "1.8", FINE)
        d.subject(ellipse(0, 20, 40, 10), "0.9", LINE)
