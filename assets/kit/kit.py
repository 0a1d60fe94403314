"""The pieces every area draws its pictures from: round icon button, pill button, panel, title, badge, digit strip,
guide page, and the few shapes they share. Each piece takes an SVG document of the picture's full size and fills it."""

import math
import subprocess

from hpassets import font, svg
from hpassets.svg import circle, el, group, path, polygon, rrect
import theme as T

M = T.MARGIN


class Icon:
    """Glyphs of the icon font, by what they mean here."""

    HOME = 0xF015
    GEAR = 0xF013
    SHARE = 0xF1E0
    BRUSH = 0xF1FC
    CHAT = 0xF075
    SOUND_ON = 0xF028
    SOUND_OFF = 0xF026
    PLAY = 0xF04B
    FILM = 0xF03D
    CLOSE = 0xF00D
    CHECK = 0xF00C
    QUESTION = 0xF128
    UNDO = 0xF0E2
    ERASER = 0xF12D
    IMAGE = 0xF03E
    SAVE = 0xF0C7
    BACK = 0xF060
    CHEVRON_LEFT = 0xF053
    CHEVRON_RIGHT = 0xF054
    TRASH = 0xF1F8
    DOWNLOAD = 0xF019
    UPLOAD = 0xF093
    REFRESH = 0xF021
    LOCK = 0xF023
    STAR = 0xF005
    HEART = 0xF004
    THUMBS_UP = 0xF164
    SHIELD = 0xF132
    COPY = 0xF0C5
    GIFT = 0xF06B
    TH_LARGE = 0xF009
    BULLSEYE = 0xF140
    PHONE = 0xF10B
    WIFI = 0xF1EB
    PENCIL = 0xF040
    FOLDER = 0xF07B
    CLOUD = 0xF0C2
    USER = 0xF007
    LEAF = 0xF06C
    PAW = 0xF1B0
    BUILDING = 0xF1AD
    FLOWER = 0xF06C
    KEYBOARD = 0xF11C
    SPINNER = 0xF110
    PLUS = 0xF067
    INFO = 0xF129
    PAUSE = 0xF04C
    TROPHY = 0xF091
    MAGIC = 0xF0D0
    QRCODE = 0xF029
    HAND = 0xF25A


def _shadow(doc, night=False):
    s = T.SHADOW_NIGHT if night else T.SHADOW
    return doc.shadow(blur=s["blur"], dy=s["dy"], opacity=s["opacity"], color=s["color"])


def round_button(doc, icon, color=T.TEAL, fill=T.CARD, glyph=None, ring=None, night=False, label=None):
    """A round button with one icon: white disc, soft shadow, the icon in the accent colour."""
    w, h = doc.width, doc.height
    r = min(w, h) / 2 - M * 0.8
    cx, cy = w / 2, h / 2 - T.SHADOW["dy"] / 2
    parts = [circle(cx, cy, r, fill=fill)]
    parts.append(circle(cx, cy, r - 2, fill="none", stroke=ring or color, stroke_width=max(3, r * 0.07), stroke_opacity=0.35))
    doc.add(group(parts, filter=_shadow(doc, night)))
    if not night:
        doc.add(circle(cx, cy - r * 0.45, r * 0.55, fill=T.WHITE, fill_opacity=0.22))
    size = glyph or r * 0.95
    doc.icon(icon, cx, cy, size, fill if fill != T.CARD and color == T.CARD else color)
    if label:
        doc.add(label)
    return doc


def disc_button(doc, icon, fill=T.CORAL, color=T.WHITE, night=False):
    """A round button filled with the accent colour and a white icon: the loud variant of `round_button`."""
    w, h = doc.width, doc.height
    r = min(w, h) / 2 - M * 0.8
    cx, cy = w / 2, h / 2 - T.SHADOW["dy"] / 2
    grad = doc.linear([(0, _lighten(fill, 0.18)), (1, fill)])
    doc.add(group([circle(cx, cy, r, fill=grad)], filter=_shadow(doc, night)))
    doc.add(circle(cx, cy, r - 3, fill="none", stroke=T.WHITE, stroke_width=3, stroke_opacity=0.45))
    doc.icon(icon, cx, cy, r * 0.95, color)
    return doc


def pill_button(doc, words, icon=None, fill=T.CARD, color=T.INK, accent=T.CORAL, size=None, night=False,
                disc=True):
    """A pill with words, and on its left an accent disc holding an icon."""
    w, h = doc.width, doc.height
    x, y, pw, ph = M, M * 0.6, w - 2 * M, h - 2 * M
    r = ph / 2
    ground = fill
    if fill.startswith("#") and fill != T.CARD:
        face = doc.linear([(0, _lighten(fill, 0.14)), (0.55, fill), (1, _darken(fill, 0.08))])
    else:
        face = fill
    doc.add(group([rrect(x, y, pw, ph, r, fill=face)], filter=_shadow(doc, night)))
    doc.add(rrect(x + 3, y + 3, pw - 6, ph - 6, r - 3, fill="none", stroke=T.WHITE, stroke_width=2.5, stroke_opacity=0.5))
    left = x + r * 0.35
    if icon is not None:
        dr = ph / 2 - 8
        dcx = x + 8 + dr
        if disc:
            doc.add(circle(dcx, y + ph / 2, dr, fill=accent))
            doc.icon(icon, dcx, y + ph / 2, dr * 1.05, T.WHITE)
        else:
            doc.icon(icon, dcx, y + ph / 2, dr * 1.2, accent)
        left = dcx + dr + 10
    T.readable(color, ground if ground.startswith("#") else T.CARD)
    doc.text(words, (left, y, x + pw - left - r * 0.5, ph), size or min(T.TYPE["button"], ph * 0.42), color, lines=1)
    return doc


def text_button(doc, words, fill=T.TEAL_DEEP, color=T.WHITE, night=False, icon=None):
    """A filled rounded button with centred words (and an optional icon before them): OK, Cancel and their kin."""
    w, h = doc.width, doc.height
    x, y, bw, bh = M, M * 0.6, w - 2 * M, h - 2 * M
    r = min(T.RADIUS["button"] * 1.4, bh / 2)
    face = doc.linear([(0, _lighten(fill, 0.12)), (1, fill)])
    doc.add(group([rrect(x, y, bw, bh, r, fill=face)], filter=_shadow(doc, night)))
    doc.add(rrect(x, y + bh * 0.5, bw, bh * 0.5, r, fill=_darken(fill, 0.06), fill_opacity=0.35))
    T.readable(color, fill)
    size = min(T.TYPE["button"], bh * 0.46)
    if icon is not None:
        doc.icon(icon, x + bh * 0.55, y + bh / 2, size * 1.05, color)
        doc.text(words, (x + bh, y, bw - bh * 1.25, bh), size, color, lines=1)
    else:
        doc.text(words, (x + bh * 0.3, y, bw - bh * 0.6, bh), size, color, lines=1)
    return doc


def panel(doc, fill=T.PAPER, edge=T.PAPER_EDGE, night=False, radius=None, band=None):
    """A dialog card: rounded, soft-shadowed, with a faint inner edge; `band` paints a header strip of that height."""
    w, h = doc.width, doc.height
    r = radius or T.RADIUS["panel"]
    x, y, pw, ph = M, M * 0.6, w - 2 * M, h - 2 * M
    doc.add(group([rrect(x, y, pw, ph, r, fill=fill)], filter=_shadow(doc, night)))
    if band:
        clip = doc.clip(rrect(x, y, pw, ph, r))
        doc.add(el("rect", x=x, y=y, width=pw, height=band, fill=band_colour(night), clip_path=clip))
    doc.add(rrect(x + 6, y + 6, pw - 12, ph - 12, r - 6, fill="none", stroke=edge, stroke_width=3))
    return doc


def band_colour(night):
    return T.NIGHT_EDGE if night else T.CORAL_SOFT


def title(doc, words, color=T.INK, ribbon=T.CORAL_SOFT, size=None, night=False):
    """A title: words on a soft ribbon with folded ends."""
    w, h = doc.width, doc.height
    y0, y1 = h * 0.14, h * 0.86
    fold = h * 0.28
    ribbon_pts = [(fold, y0), (w - fold, y0), (w - fold * 0.2, (y0 + y1) / 2), (w - fold, y1), (fold, y1),
                  (fold * 0.2, (y0 + y1) / 2)]
    doc.add(polygon(ribbon_pts, fill=ribbon))
    doc.add(polygon([(fold, y0), (w - fold, y0), (w - fold, y0 + (y1 - y0) * 0.18), (fold, y0 + (y1 - y0) * 0.18)],
                    fill=T.WHITE, fill_opacity=0.3))
    T.readable(color, ribbon)
    doc.text(words, (fold + 4, y0, w - 2 * fold - 8, y1 - y0), size or (y1 - y0) * 0.66, color, lines=1)
    return doc


def heading(doc, words, color=T.INK, size=None, icon=None, accent=T.CORAL):
    """Plain words on a clear ground, with an optional icon just before them, the pair centred: titles on a panel."""
    w, h = doc.width, doc.height
    size = size or h * 0.62
    if icon is None:
        doc.text(words, (4, 0, w - 8, h), size, color, lines=1)
        return doc
    icon_w, gap = h * 0.62, h * 0.22
    s, rows = svg.layout_lines(words, w - 8 - icon_w - gap, h, size, doc.lang, lines=1)
    text_w = font.load(svg.WORD_FONT).width(rows[0], s)
    left = (w - icon_w - gap - text_w) / 2
    doc.icon(icon, left + icon_w / 2, h / 2, icon_w, accent)
    doc.text(words, (left + icon_w + gap, 0, text_w + 2, h), s, color, lines=1, anchor="start")
    return doc


def message(doc, words, color=T.INK, size=None, lines=3, icon=None, accent=T.CORAL):
    """A block of words centred in its picture: the content of a message box."""
    w, h = doc.width, doc.height
    top = 0
    if icon is not None:
        doc.icon(icon, w / 2, h * 0.2, h * 0.26, accent)
        top = h * 0.38
    doc.text(words, (8, top, w - 16, h - top), size or T.TYPE["body"], color, lines=lines, min_size=18)
    return doc


def badge(doc, letters, fill=T.TEAL_DEEP, color=T.WHITE, shape="circle"):
    """A plain lettered badge: how other companies' services are shown, never by their logo."""
    w, h = doc.width, doc.height
    if shape == "circle":
        r = min(w, h) / 2 - M * 0.6
        doc.add(group([circle(w / 2, h / 2 - 2, r, fill=fill)], filter=_shadow(doc)))
        box = (w / 2 - r * 0.8, h / 2 - r * 0.6, r * 1.6, r * 1.2)
    else:
        doc.add(group([rrect(M, M * 0.6, w - 2 * M, h - 2 * M, T.RADIUS["card"], fill=fill)], filter=_shadow(doc)))
        box = (M * 2, M, w - M * 4, h - M * 2.6)
    T.readable(color, fill)
    doc.text(letters, box, min(box[3] * 0.8, box[2] * 0.6), color, lines=1)
    return doc


def count_badge(doc, words, fill=T.CORAL_DEEP, color=T.WHITE):
    """A small pill that carries a number or a short word, such as "+100" or "NEW"."""
    w, h = doc.width, doc.height
    doc.add(rrect(2, 2, w - 4, h - 4, (h - 4) / 2, fill=fill, stroke=T.WHITE, stroke_width=3))
    T.readable(color, fill)
    doc.text(words, (h * 0.25, 0, w - h * 0.5, h), h * 0.62, color, lines=1)
    return doc


def digit_strip(doc, chars, color=T.INK, outline=None, weight="bold"):
    """A row of equal cells, one character each, for a digit atlas: cell width is the picture's width / count.

    The atlas sets its characters a cell apart, so each is as large as the cell's height allows: smaller ones read as
    spaced apart."""
    cw = doc.width / len(chars)
    for i, c in enumerate(chars):
        doc.text(c, (i * cw, 0, cw, doc.height), doc.height * 1.02, color, lines=1, outline=outline,
                 min_size=doc.height * 0.4, weight=weight)
    return doc


def guide_page(doc, words, scene, ground=T.PAPER, color=T.INK, night=False):
    """A full-screen guide page: the game as it looks, drawn by `scene(doc, box)`, and one short sentence."""
    w, h = doc.width, doc.height
    doc.add(el("rect", x=0, y=0, width=w, height=h, fill=ground))
    scene(doc, (60, 120, w - 120, h - 460))
    card_fill = T.NIGHT_PANEL if night else T.CARD
    doc.add(group([rrect(60, h - 300, w - 120, 170, T.RADIUS["card"], fill=card_fill)], filter=_shadow(doc, night)))
    T.readable(color, card_fill)
    doc.text(words, (90, h - 300, w - 180, 170), T.TYPE["label"], color, lines=2)
    return doc


def toggle(doc, on, accent=T.TEAL_DEEP, track=None):
    """A switch: a pill track with a knob, words-free; `on` puts the knob right on the accent colour. `track` draws
    the picture's track that high, in its middle, so that the picture, its touch box, can be taller than the switch."""
    w, h = doc.width, doc.height
    top = (h - track) / 2 if track else 0
    x, y, tw, th = M, top + M * 0.6, w - 2 * M, (track or h) - 2 * M
    track = accent if on else "#C9C1B6"
    doc.add(group([rrect(x, y, tw, th, th / 2, fill=track)], filter=_shadow(doc)))
    kr = th / 2 - 5
    kx = x + tw - th / 2 if on else x + th / 2
    doc.add(circle(kx, y + th / 2, kr, fill=T.WHITE))
    doc.icon(0xF00C if on else 0xF00D, kx, y + th / 2, kr * 0.95, accent if on else "#9A9288")
    return doc


def field(doc, accent=T.TEAL):
    """The frame of a one-line text field: white, with the accent edge and a pencil at its end."""
    w, h = doc.width, doc.height
    doc.add(rrect(3, 3, w - 6, h - 6, 18, fill=T.CARD, stroke=accent, stroke_width=4))
    doc.icon(Icon.PENCIL, w - 36, h / 2, 26, accent, fill_opacity=0.6)
    return doc


def qr_code(doc, text, radius=24):
    """A QR code of `text` (made by qrencode) on a white card with rounded corners."""
    rows = subprocess.run(["qrencode", "-t", "ASCII", "-m", "0", "-l", "M", text], capture_output=True, check=True,
                          text=True).stdout.splitlines()
    n, w = len(rows), doc.width
    quiet = w * 0.07
    doc.add(rrect(0, 0, w, doc.height, radius, fill=T.WHITE, stroke=T.PAPER_EDGE, stroke_width=3))
    cell = (w - 2 * quiet) / n
    dark = [f"M{quiet + x * cell:.2f},{quiet + y * cell:.2f}h{cell:.2f}v{cell:.2f}h{-cell:.2f}z"
            for y, row in enumerate(rows) for x in range(n) if row[2 * x:2 * x + 2] == "##"]
    doc.add(path("".join(dark), fill=T.INK, shape_rendering="crispEdges"))
    return doc


def cursor(doc):
    """A text field's cursor: a white bar, tinted by the code."""
    doc.add(rrect(0, 0, doc.width, doc.height, doc.width / 2, fill=T.WHITE))
    return doc


def clear(doc):
    """A picture that is wholly transparent: for slots the code must find but that show nothing."""
    return doc


def frame(doc, window, fill=T.PAPER, radius=20, border=T.PAPER_EDGE):
    """An opaque picture with a clear window (x, y, w, h in picture pixels, y down) that shows what lies below."""
    w, h = doc.width, doc.height
    x, y, ww, wh = window
    d = f"M0,0H{w}V{h}H0Z M{x + radius},{y}H{x + ww - radius}A{radius},{radius} 0 0 1 {x + ww},{y + radius}" \
        f"V{y + wh - radius}A{radius},{radius} 0 0 1 {x + ww - radius},{y + wh}H{x + radius}" \
        f"A{radius},{radius} 0 0 1 {x},{y + wh - radius}V{y + radius}A{radius},{radius} 0 0 1 {x + radius},{y}Z"
    doc.add(path(d, fill=fill, fill_rule="evenodd"))
    doc.add(rrect(x - 4, y - 4, ww + 8, wh + 8, radius + 4, fill="none", stroke=border, stroke_width=8))
    return doc


def shade(doc, color="#000000", opacity=0.6):
    doc.add(el("rect", x=0, y=0, width=doc.width, height=doc.height, fill=color, fill_opacity=opacity))
    return doc


def hand(doc, cx, cy, scale=1.0, angle=0, pressed=False, color=T.WHITE):
    """A pointing hand (our own drawing) with its fingertip at (cx, cy) and the wrist below."""
    s = scale
    line = dict(fill=color, stroke=T.INK, stroke_width=4 * s, stroke_linejoin="round")
    body = [
        el("ellipse", cx=-24 * s, cy=70 * s, rx=11 * s, ry=20 * s, transform=f"rotate(-28 {-24 * s} {70 * s})", **line),
        rrect(-26 * s, 40 * s, 62 * s, 70 * s, 20 * s, **line),
        rrect(8 * s, 36 * s, 17 * s, 34 * s, 8.5 * s, **line),
        rrect(22 * s, 42 * s, 16 * s, 32 * s, 8 * s, **line),
        rrect(-11 * s, 0, 22 * s, 72 * s, 11 * s, **line),
        path(f"M{-6 * s},{14 * s} H{6 * s}", stroke=T.INK, stroke_width=2.5 * s, stroke_linecap="round",
             stroke_opacity=0.5),
        rrect(-20 * s, 104 * s, 52 * s, 20 * s, 6 * s, fill=T.TEAL, stroke=T.INK, stroke_width=4 * s),
    ]
    parts = []
    if pressed:
        parts.append(circle(0, 0, 24 * s, fill=T.CORAL, fill_opacity=0.3))
        parts.append(circle(0, 0, 14 * s, fill="none", stroke=T.CORAL, stroke_width=4 * s))
    parts.append(group(body, transform=f"translate(0,{3 * s if pressed else 0})"))
    doc.add(group(parts, transform=f"translate({cx},{cy}) rotate({angle})", filter=_shadow(doc)))
    return doc


def flower(cx, cy, r, petals=8, fills=None, stroke=T.INK, width=4, centre=None, inner=True):
    """A line-art flower; `fills` colours its petals (None leaves them paper white, as if not yet coloured)."""
    out = []
    for i in range(petals):
        a = 360 / petals * i
        fill = fills[i % len(fills)] if fills else T.WHITE
        out.append(el("ellipse", cx=0, cy=-r * 0.55, rx=r * 0.26, ry=r * 0.48, fill=fill, stroke=stroke,
                      stroke_width=width, transform=f"translate({cx},{cy}) rotate({a})"))
        if inner:
            out.append(path(f"M0,{-r * 0.2} Q{r * 0.06},{-r * 0.55} 0,{-r * 0.85}", fill="none", stroke=stroke,
                            stroke_width=width * 0.55, stroke_linecap="round",
                            transform=f"translate({cx},{cy}) rotate({a})"))
    out.append(circle(cx, cy, r * 0.26, fill=centre or T.WHITE, stroke=stroke, stroke_width=width))
    for k in range(6):
        a = math.radians(60 * k)
        out.append(circle(cx + math.cos(a) * r * 0.13, cy + math.sin(a) * r * 0.13, width * 0.5, fill=stroke))
    return "".join(out)


def leaf(cx, cy, length, angle, fill=None, stroke=T.INK, width=4):
    l = length
    d = f"M0,0 C{l * 0.3},{-l * 0.28} {l * 0.7},{-l * 0.28} {l},0 C{l * 0.7},{l * 0.28} {l * 0.3},{l * 0.28} 0,0 Z"
    vein = f"M{l * 0.08},0 L{l * 0.85},0"
    return group([path(d, fill=fill or T.WHITE, stroke=stroke, stroke_width=width, stroke_linejoin="round"),
                  path(vein, stroke=stroke, stroke_width=width * 0.55, stroke_linecap="round")],
                 transform=f"translate({cx},{cy}) rotate({angle})")


def brush(cx, cy, scale=1.0, angle=-35, paint=T.CORAL):
    """A paint brush with a wet tip (our own drawing)."""
    s = scale
    parts = [
        rrect(-7 * s, -120 * s, 14 * s, 90 * s, 7 * s, fill=T.SUN, stroke=T.INK, stroke_width=3.5 * s),
        rrect(-10 * s, -34 * s, 20 * s, 22 * s, 4 * s, fill="#C9CED6", stroke=T.INK, stroke_width=3.5 * s),
        path(f"M{-10 * s},{-12 * s} C{-12 * s},{8 * s} {-4 * s},{22 * s} 0,{30 * s} C{4 * s},{22 * s} {12 * s},{8 * s} "
             f"{10 * s},{-12 * s} Z", fill=paint, stroke=T.INK, stroke_width=3.5 * s, stroke_linejoin="round"),
    ]
    return group(parts, transform=f"translate({cx},{cy}) rotate({angle})")


def splash(cx, cy, r, fill, seed=0):
    """A soft paint drop: a blob with a few satellite dots."""
    pts = []
    for i in range(10):
        a = 2 * math.pi * i / 10
        rr = r * (0.86 + 0.18 * math.sin(i * 2.3 + seed))
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    d = "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in pts) + "Z"
    out = [path(d, fill=fill, stroke=fill, stroke_width=r * 0.3, stroke_linejoin="round")]
    for k in range(3):
        a = seed * 1.7 + k * 2.1
        out.append(circle(cx + math.cos(a) * r * 1.5, cy + math.sin(a) * r * 1.5, r * (0.16 + 0.05 * k), fill=fill))
    return "".join(out)


def hexagon(cx, cy, r, pointy=True):
    off = 30 if pointy else 0
    return [(cx + r * math.cos(math.radians(60 * i + off)), cy + r * math.sin(math.radians(60 * i + off)))
            for i in range(6)]


def star(cx, cy, r, inner=0.5, points=5):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(-90 + 180 / points * i)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def _mixhex(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def _lighten(c, t):
    return _mixhex(c, "#FFFFFF", t)


def _darken(c, t):
    return _mixhex(c, "#000000", t)


lighten, darken, mix = _lighten, _darken, _mixhex
