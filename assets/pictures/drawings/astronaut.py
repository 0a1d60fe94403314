"""An astronaut waving from the moon, with a ringed planet and a rocket in the stars."""

from drawing import *
from figures import face, hand


def draw(d):
    sky = rect(-10, -10, 740, 740)
    d.shape(sky, "13.8")
    with d.inside(sky):
        d.stripes((0, 0, 720, 720), 80, ["13.8", "13.6", "14.7", "13.5"], degrees=-25, amplitude=20, period=260)
    for x, y, r in [(70, 80, 30), (250, 50, 26), (640, 300, 28), (60, 330, 26), (420, 110, 24), (150, 200, 26),
                      (660, 470, 26), (90, 470, 24), (470, 300, 22)]:
        d.shape(star(x, y, r, r * 0.5, 5), "2.10")
    # Ringed planet.
    d.shape(circle(580, 130, 80), "1.10")
    with d.inside(circle(580, 130, 80)):
        d.stripes((480, 40, 680, 220), 32, ["1.10", "1.12", "0.12"], degrees=-20)
    d.shape(ellipse(580, 140, 140, 30, -20) + " " + ellipse(580, 140, 100, 16, -20), "2.12")
    # The moon's surface with craters.
    ground = smooth([(-20, 600), (200, 570), (420, 590), (740, 560), (740, 740), (-20, 740)])
    d.shape(ground, "7.12")
    for x, y, rx in [(110, 650, 60), (360, 680, 44), (590, 640, 70), (250, 610, 30)]:
        d.shape(ellipse(x, y, rx, rx * 0.35), "7.9")
    # Backpack, body, arms, legs.
    d.subject(rect(230, 330, 260, 230, 30), "7.10")
    body = rect(260, 340, 200, 220, 60)
    d.subject(body, "7.15")
    with d.inside(body, OUTLINE):
        d.shape(rect(300, 390, 120, 80, 14), "12.12")
        for i, c in enumerate(["0.9", "2.9", "3.9"]):
            d.shape(circle(325 + 35 * i, 430, 13), c, FINE)
        d.shape(rect(250, 500, 220, 30), "0.11")
    for s in (-1, 1):
        d.subject(ribbon([(360 + s * 80, 380), (360 + s * 150, 350), (360 + s * 170, 280)] if s > 0 else
                         [(280, 380), (220, 430), (200, 500)], 56), "7.15")
        d.subject(rect(300 + (s + 1) * 40, 540, 80, 60, 20), "7.15")
        d.subject(rect(292 + (s + 1) * 40, 590, 96, 36, 16), "15.12")
    hand(d, 530, 260, 34, "7.11")
    hand(d, 200, 510, 34, "7.11")
    # Helmet with the face behind its visor.
    d.subject(circle(360, 230, 130), "7.15")
    d.shape(circle(360, 235, 100), "12.13")
    face(d, 360, 245, 80, subject=False)
    d.line(arc(360, 235, 80, 200, 250), LINE)
    d.subject(rect(290, 345, 140, 30, 12), "7.11")
    # Flag planted in the ground.
    d.shape(rect(600, 380, 12, 210), "15.10")
    flag = polygon([(612, 385), (700, 405), (612, 450)])
    d.shape(flag, "0.9")
    with d.inside(flag):
        d.stripes((600, 380, 700, 460), 22, ["0.9", "7.15"])
