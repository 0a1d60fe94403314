"""Three tulips in a woven basket, on a checked cloth, with a sun behind."""

from drawing import *


def tulip(d, x, y, degrees, colours):
    with d.moved(x, y, degrees):
        d.subject(petal(0, 0, -90, -10, 120, 90, tip=0.3), colours[0])
        d.subject(petal(0, 0, -112, 0, 105, 70, tip=0.2), colours[1])
        d.subject(petal(0, 0, -68, 0, 105, 70, tip=0.2), colours[1])
        d.subject(petal(0, 0, -90, 0, 80, 46, tip=0.25), colours[2])


def draw(d):
    d.spokes(360, 230, 0, 520, 24, ["2.13", "2.15"])
    d.shape(circle(360, 230, 120), "2.9")
    d.rings(360, 230, [120, 84], ["2.9", "1.12"])
    cloth = rect(-10, 560, 740, 170)
    d.shape(cloth, "0.13")
    with d.inside(cloth):
        d.tiles((0, 560, 720, 720), 60, ["0.13", "7.15", "0.10", "7.15"], kind="diamond", line=LINE)
    # Stems and leaves.
    for pts in ([(360, 540), (360, 420), (360, 300)], [(330, 540), (270, 420), (210, 330)],
                [(390, 540), (450, 420), (510, 330)]):
        d.subject(ribbon(pts, 20), "11.8")
    d.subject(leaf(340, 520, 160, 420, 80, 0.05), "11.9")
    d.subject(leaf(380, 520, 560, 420, 80, -0.05), "11.10")
    tulip(d, 360, 300, 0, ["0.8", "0.10", "0.12"])
    tulip(d, 210, 330, -25, ["6.10", "6.12", "6.13"])
    tulip(d, 510, 330, 25, ["2.8", "1.10", "2.11"])
    # The basket, woven in bricks, with a rim.
    basket = polygon([(200, 500), (520, 500), (490, 680), (230, 680)])
    d.subject(basket, "1.11")
    with d.inside(basket, OUTLINE):
        d.tiles((200, 500, 520, 680), 44, ["1.11", "1.13", "1.9"], kind="brick", line=LINE)
    d.subject(rect(180, 478, 360, 40, 18), "1.9")
