"""A garden gate under an arch overgrown with trumpet flowers and leaves."""

from drawing import *


def trumpet(d, x, y, a, c):
    d.subject(petal(x, y, a, 0, 80, 56, tip=0.1), c[0], LINE)
    d.subject(regular(*polar(x, y, 80, a), 40, 5, a), c[1], LINE)
    d.subject(circle(*polar(x, y, 80, a), 14), "7.15", FINE)


def draw(d):
    d.shape(rect(-10, -10, 740, 740), "4.15")
    for x, y in [(90, 90), (620, 130), (360, 30)]:
        for k in range(3):
            d.shape(circle(x + (k - 1) * 46, y - (20 if k == 1 else 0), 40), "7.15")
    path = polygon([(300, 740), (420, 740), (390, 560), (330, 560)])
    d.shape(smooth([(-20, 560), (360, 540), (740, 560), (740, 740), (-20, 740)]), "3.11")
    d.shape(path, "10.12")
    with d.inside(path):
        d.tiles((300, 560, 420, 740), 40, ["10.12", "10.13"], kind="brick", line=FINE)
    # Hedges on both sides.
    for x0, x1 in ((-10, 190), (530, 730)):
        hedge = rect(x0, 330, x1 - x0, 250, 40)
        d.shape(hedge, "11.8")
        with d.inside(hedge):
            d.scales(hedge, (x0, 330, x1, 580), 40, ["11.8", "11.10"])
    # The arch and the gate of pickets.
    arch = "M170,580 L170,260 A190,190 0 0,1 550,260 L550,580 L500,580 L500,260 A140,140 0 0,0 220,260 L220,580 Z"
    d.subject(arch, "1.11")
    gate = rect(230, 360, 260, 220)
    with d.inside(gate):
        for x in range(230, 490, 52):
            d.subject(polygon([(x + 4, 580), (x + 4, 380), (x + 26, 350), (x + 48, 380), (x + 48, 580)]), "7.15", LINE)
        d.subject(rect(225, 420, 270, 26), "7.13", LINE)
        d.subject(rect(225, 510, 270, 26), "7.13", LINE)
    # Vine over the arch with leaves and trumpets.
    pts = [polar(360, 260, 165, a) for a in range(180, 361, 15)]
    pts = [(195, 560), (190, 420)] + pts + [(530, 420), (525, 560)]
    d.vine(pts, 70, 36, ["11.9", "11.11"], stem_width=LINE + 2, subject=True)
    for i, a in enumerate(range(195, 360, 38)):
        x, y = polar(360, 260, 165, a)
        trumpet(d, x, y, a - 90 if i % 2 else a + 90, [["14.11", "14.13"], ["8.11", "8.13"]][i % 2])
    for x, y, a in [(195, 470, 180), (525, 470, 0)]:
        trumpet(d, x, y, a, ["1.11", "1.13"])
