"""Faces and hands for the drawings of people; each picture dresses and poses them in its own way."""

from drawing import FINE, LINE, OUTLINE, circle, ellipse, smooth


def face(d, cx, cy, r, skin="1.14", cheek="0.14", eyes="12.8", smile=True, subject=True):
    """A round face looking out, with eyes, cheeks and a mouth; the face is part of the subject by default."""
    (d.subject if subject else d.shape)(circle(cx, cy, r), skin, OUTLINE if subject else LINE)
    for s in (-1, 1):
        ex = cx + s * r * 0.38
        d.shape(ellipse(ex, cy - r * 0.05, r * 0.19, r * 0.23), "#ffffff", LINE)
        d.shape(circle(ex, cy - r * 0.01, r * 0.13), eyes, FINE)
        d.shape(circle(cx + s * r * 0.55, cy + r * 0.3, r * 0.14), cheek, FINE)
    if smile:
        d.shape(smooth([(cx - r * 0.3, cy + r * 0.34), (cx, cy + r * 0.42), (cx + r * 0.3, cy + r * 0.34),
                        (cx, cy + r * 0.62)]), "0.11", LINE)
    else:
        d.shape(ellipse(cx, cy + r * 0.42, r * 0.14, r * 0.1), "0.11", LINE)


def hand(d, x, y, r, skin="1.14", subject=True):
    (d.subject if subject else d.shape)(circle(x, y, r), skin, LINE + 1)
