"""Pictures of the coin games: coins with their value, the boards, the machine with its windows and lever."""

from hpassets.svg import circle, el, group, path, polygon, rrect
import kit
import theme as T

GOLD = "#E39B12"
GOLD_DARK = "#9A6206"


def backdrop(doc):
    """Warm paper with a few soft confetti dots, quiet enough for the board on it."""
    w, h = doc.width, doc.height
    doc.add(el("rect", width=w, height=h, fill=T.PAPER))
    doc.add(path(f"M0,{h} V{h - 190} C{w * 0.3},{h - 240} {w * 0.7},{h - 150} {w},{h - 210} V{h} Z",
                 fill=T.PAPER_DEEP))
    for i, (x, y, r) in enumerate([(60, 170, 14), (660, 120, 10), (90, 1010, 9), (640, 1080, 16), (40, 600, 8),
                                   (690, 560, 11), (200, 60, 7), (520, 40, 9)]):
        doc.add(circle(x, y, r, fill=T.CONFETTI[i % len(T.CONFETTI)], fill_opacity=0.45))
    return doc


def coin(doc, value, lit=True):
    """A gold coin struck with its value; unlit it is paler and flatter."""
    w, h = doc.width, doc.height
    r = min(w, h) / 2 - T.MARGIN
    cx, cy = w / 2, h / 2 - 2
    edge = GOLD if lit else "#D8C7A4"
    face = [(0, "#FFE08A"), (1, T.SUN)] if lit else [(0, "#F6EEDD"), (1, "#E9DCC2")]
    if lit:
        doc.add(circle(cx, cy, r + 4, fill=T.SUN, fill_opacity=0.35))
    doc.add(circle(cx, cy + 3, r, fill=edge))
    doc.add(circle(cx, cy, r * 0.94, fill=doc.linear(face)))
    doc.add(circle(cx, cy, r * 0.76, fill="none", stroke=edge, stroke_width=r * 0.06))
    ink = GOLD_DARK if lit else "#8C7A58"
    if value != "":
        doc.text(str(value), (cx - r * 0.7, cy - r * 0.5, r * 1.4, r), r * (0.9 if value < 10 else 0.72), ink,
                 lines=1)
    else:
        doc.add(polygon(kit.star(cx, cy, r * 0.45, 0.48), fill=ink))
    return doc


def selection(doc):
    """The ring that marks the lit cell."""
    w, h = doc.width, doc.height
    doc.add(rrect(6, 6, w - 12, h - 12, 26, fill="none", stroke=T.CORAL, stroke_width=8))
    doc.add(rrect(14, 14, w - 28, h - 28, 20, fill="none", stroke=T.WHITE, stroke_width=3, stroke_opacity=0.8))
    return doc


def _corner_notches(doc, top):
    """A mask that cuts round the two things the coin pages put over a board's top corners: the return button at the
    top left and the coin counter at the top right. `top` is how far the screen's top lies above the board's top, so
    that the cuts follow where those two stand on the screen, not on the board."""
    w, h = doc.width, doc.height
    name = doc.uid("notch")
    back = circle(23, 83 - top, 60, fill="black")
    count = rrect(390, -40, w, 75 - top + 40, 22, fill="black")
    doc.defs.append(f'<mask id="{name}" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
                    f'<rect width="{w}" height="{h}" fill="white"/>{back}{count}</mask>')
    return f"url(#{name})"


def dial_board(doc):
    """The dial's board: a card with a rim of cells round a middle panel, the title band on top."""
    inner = type(doc)(doc.width, doc.height, doc.lang)
    kit.panel(inner, fill=T.CARD, edge=T.PAPER_EDGE)
    doc.defs.extend(inner.defs)
    # The board's top is 30 below the screen's top.
    doc.add(group(inner.body, mask=_corner_notches(doc, 30)))
    w, h = doc.width, doc.height
    # Cells lie 139 apart round a square whose middle is 210 above the bottom of the card's 600-high board part.
    doc.add(rrect(40, 170, w - 80, h - 210, 30, fill=T.PAPER_DEEP))
    doc.add(rrect(170, 300, w - 340, h - 470, 24, fill=T.CORAL_SOFT))
    doc.add(polygon(kit.star(w / 2, 170 + (h - 210) / 2, 60, 0.46), fill=T.SUN, stroke=GOLD, stroke_width=4))
    return doc


def machine(doc):
    """The slot machine's body with three windows cut through it, so that the reels behind show."""
    w, h = doc.width, doc.height
    body = (f"M{T.MARGIN + 30},{T.MARGIN} H{w - T.MARGIN - 30} Q{w - T.MARGIN},{T.MARGIN} {w - T.MARGIN},"
            f"{T.MARGIN + 30} V{h - T.MARGIN - 30} Q{w - T.MARGIN},{h - T.MARGIN} {w - T.MARGIN - 30},{h - T.MARGIN} "
            f"H{T.MARGIN + 30} Q{T.MARGIN},{h - T.MARGIN} {T.MARGIN},{h - T.MARGIN - 30} V{T.MARGIN + 30} "
            f"Q{T.MARGIN},{T.MARGIN} {T.MARGIN + 30},{T.MARGIN} Z")
    # The windows: columns 103, 256 and 409 from the left, 340 to 700 from the top; the hint line and the start
    # button sit below them, the title above.
    holes = "".join(f" M{x - 66},340 H{x + 66} V700 H{x - 66} Z" for x in (103, 256, 409))
    # The machine's top is 40 below the screen's top.
    doc.add(group([path(body + holes, fill=T.CORAL, fill_rule="evenodd", filter=doc.shadow())],
                  mask=_corner_notches(doc, 40)))
    doc.add(path(holes, fill="none", stroke=T.CORAL_DEEP, stroke_width=8))
    doc.add(rrect(60, 104, w - 120, 108, 30, fill=T.CARD))
    doc.add(path(f"M30,320 H{w - 30} M30,720 H{w - 30}", stroke=T.WHITE, stroke_width=4, stroke_opacity=0.5))
    for i, x in enumerate(range(60, w - 30, 56)):
        doc.add(circle(x, 60, 9, fill=T.SUN if i % 2 else T.WHITE))
    return doc


def reel(doc):
    """A reel's window: a pale drum with a mark for the middle row."""
    w, h = doc.width, doc.height
    doc.add(rrect(0, 0, w, h, 16, fill=doc.linear([(0, T.PAPER_DEEP), (0.5, T.CARD), (1, T.PAPER_DEEP)])))
    doc.add(rrect(0, h / 2 - 70, w, 140, 10, fill=T.SUN, fill_opacity=0.18))
    return doc


def lever(doc, pressed=False):
    """The lever: a ball on a stick, pulled down when pressed."""
    w, h = doc.width, doc.height
    cx = w / 2
    top = h * (0.55 if pressed else 0.14)
    doc.add(rrect(cx - 9, top, 18, h - 40 - top, 9, fill=T.INK_SOFT))
    doc.add(rrect(cx - 30, h - 50, 60, 40, 12, fill=T.INK))
    doc.add(circle(cx, top, 30, fill=T.CORAL_DEEP if pressed else T.CORAL))
    doc.add(circle(cx - 9, top - 9, 9, fill=T.WHITE, fill_opacity=0.6))
    return doc


def counter(doc):
    """The coin counter's box: a coin on its left, room for the digits."""
    w, h = doc.width, doc.height
    doc.add(rrect(T.MARGIN, T.MARGIN, w - 2 * T.MARGIN, h - 2 * T.MARGIN, (h - 2 * T.MARGIN) / 2, fill=T.CARD,
                  stroke=T.PAPER_EDGE, stroke_width=3, filter=doc.shadow()))
    r = h / 2 - T.MARGIN - 6
    cx, cy = T.MARGIN + 8 + r, h / 2
    doc.add(circle(cx, cy, r, fill=GOLD))
    doc.add(circle(cx, cy - 2, r * 0.86, fill=T.SUN))
    doc.add(polygon(kit.star(cx, cy, r * 0.5, 0.48), fill=GOLD))
    return doc


def line(doc, words, color=T.INK, ground=None):
    """One sentence on a soft ribbon."""
    w, h = doc.width, doc.height
    fill = ground or T.CARD
    # The ribbon is a little taller than its words, so that they sit inside it.
    inset = 4
    doc.add(rrect(inset, inset, w - 2 * inset, h - 2 * inset, (h - 2 * inset) / 2, fill=fill))
    doc.text(words, (40, 0, w - 80, h), h * 0.5, T.readable(color, fill), lines=1, min_size=h * 0.3)
    return doc


def words_only(doc, words, color=T.INK, size=None, lines=2, band=None):
    """Words centred in the picture, or in its top `band` rows when the picture is taller than its words."""
    height = band or doc.height
    doc.text(words, (10, 0, doc.width - 20, height), size or height * 0.42, color, lines=lines, min_size=18)
    return doc


def chooser_frame(doc, divider_y):
    """The chooser's frame: a plain card, and between the two game cards a dotted rule with three coins in its
    middle at `divider_y` from the top, so that the space between the cards reads as a pause, not a hole."""
    kit.panel(doc, fill=T.PAPER)
    w = doc.width
    for side in (-1, 1):
        for k in range(7):
            x = w / 2 + side * (86 + k * 22)
            doc.add(circle(x, divider_y, 4, fill=T.PAPER_EDGE))
    for k, dx in enumerate((-44, 0, 44)):
        r = 20 if k == 1 else 16
        doc.add(circle(w / 2 + dx, divider_y + 2, r + 1, fill=GOLD))
        doc.add(circle(w / 2 + dx, divider_y, r, fill=T.SUN, stroke=GOLD, stroke_width=3))
        doc.add(polygon(kit.star(w / 2 + dx, divider_y, r * 0.5, 0.48), fill=GOLD))
    return doc


def game_card(doc, words, game):
    """A chooser button: a small picture of the game and its name."""
    kit.panel(doc, fill=T.CARD)
    w, h = doc.width, doc.height
    if game == "dial":
        ring = [(0, 0), (1, 0), (2, 0), (2, 1), (2, 2), (1, 2), (0, 2), (0, 1)]
        for i, (col, row) in enumerate(ring):
            doc.add(circle(60 + col * 56, 74 + row * 56, 22, fill=T.SUN if i == 2 else "#E9DCC2", stroke=GOLD,
                           stroke_width=3))
        doc.add(polygon(kit.star(116, 130, 20, 0.48), fill=T.CORAL))
    else:
        doc.add(rrect(40, 50, 190, 160, 22, fill=T.CORAL))
        for k in range(3):
            doc.add(rrect(58 + k * 56, 86, 46, 88, 8, fill=T.CARD))
            doc.add(circle(81 + k * 56, 130, 16, fill=T.SUN, stroke=GOLD, stroke_width=3))
        doc.add(rrect(236, 70, 10, 90, 5, fill=T.INK_SOFT))
        doc.add(circle(241, 66, 14, fill=T.CORAL_DEEP))
    doc.text(words, (270, 0, w - 300, h), 48, T.INK, lines=2, min_size=26)
    return doc


def prize_card(doc, machine=False):
    """The won-coins card: a burst of rays behind a heap of coins, room for the words and the amount."""
    kit.panel(doc, fill=T.CARD)
    w, h = doc.width, doc.height
    accent = T.CORAL_SOFT if machine else T.TEAL_SOFT
    # The greeting stands 113 below the top, the title's words and the amount about 250 below it.
    doc.add(rrect(30, 24, w - 60, 136, 26, fill=accent))
    for x, y in [(w / 2 - 50, 58), (w / 2 + 50, 58), (w / 2, 48)]:
        doc.add(circle(x, y + 3, 28, fill=GOLD))
        doc.add(circle(x, y, 26, fill=T.SUN))
        doc.add(polygon(kit.star(x, y, 13, 0.48), fill=GOLD))
    # The amount's box is centred on the line where the title's words and the amount stand.
    doc.add(rrect(40, 192, w - 80, 120, 24, fill=T.PAPER_DEEP))
    return doc


def tab_button(doc, words, fill, icon=None, overlap=45):
    """A button on a tab of the card above it: the card's paper hangs from the top `overlap` points down round the
    button, so that a button whose middle lies under the card's foot still reads as the card's own."""
    w, h = doc.width, doc.height
    m, r = T.MARGIN, T.RADIUS["panel"]
    d = f"M{m},{overlap} H{w - m} V{h - m - r} A{r},{r} 0 0 1 {w - m - r},{h - m} H{m + r} A{r},{r} 0 0 1 {m},{h - m - r} Z"
    doc.add(group([path(d, fill=T.CARD)], filter=doc.shadow(blur=8, dy=4, opacity=0.16)))
    bw, bh = 216, 66
    bx, by = (w - bw) / 2, (h - bh) / 2
    doc.add(rrect(bx, by, bw, bh, bh / 2, fill=doc.linear([(0, kit._lighten(fill, 0.12)), (1, fill)])))
    T.readable(T.WHITE, fill)
    size = min(T.TYPE["button"], bh * 0.46)
    if icon is not None:
        doc.icon(icon, bx + bh * 0.55, by + bh / 2, size * 1.05, T.WHITE)
        doc.text(words, (bx + bh, by, bw - bh * 1.25, bh), size, T.WHITE, lines=1)
    else:
        doc.text(words, (bx + bh * 0.3, by, bw - bh * 0.6, bh), size, T.WHITE, lines=1)
    return doc


def separator(doc):
    """The thin rule between two app rows."""
    doc.add(rrect(0, 0, doc.width, doc.height, doc.height / 2, fill=T.PAPER_EDGE))
    return doc


def apps_backdrop(doc):
    """The recommended apps' page: paper with a soft band under the title."""
    w, h = doc.width, doc.height
    doc.add(el("rect", width=w, height=h, fill=T.PAPER))
    doc.add(path(f"M0,0 H{w} V160 C{w * 0.7},200 {w * 0.3},140 0,180 Z", fill=T.TEAL_SOFT))
    return doc


def invite_box(doc, heading, id_caption, shared, more, coins):
    """The invite page's card: the heading, then from top to bottom the id, the first row of share buttons, the
    share count, the second row and the coins to claim, each caption left of where its number stands."""
    kit.panel(doc, fill=T.CARD)
    w, h = doc.width, doc.height
    doc.add(rrect(30, 30, w - 60, 110, 28, fill=T.TEAL_SOFT))
    doc.text(heading, (60, 30, w - 120, 110), 48, T.readable(T.INK, T.TEAL_SOFT), lines=1)
    # The id's row is slimmer than the count's: the first row of share buttons stands only 100 below its middle.
    for words, top, half in ((id_caption, 282, 32), (shared, 547, 40)):
        doc.add(rrect(40, top - half, w - 80, 2 * half, 24, fill=T.PAPER_DEEP))
        doc.text(words, (56, top - half, 250, 2 * half), 30, T.INK_SOFT, lines=1, min_size=20)
    # The coins row also holds the claim button, whose face spans x 530 to 650 around 590, so it is taller and
    # reaches further right than the other rows.
    doc.add(rrect(24, 997 - 52, w - 48, 104, 28, fill=T.PAPER_DEEP))
    doc.text(coins, (56, 997 - 40, 250, 80), 30, T.INK_SOFT, lines=1, min_size=20)
    doc.add(path(f"M60,680 H{w - 60}", stroke=T.PAPER_EDGE, stroke_width=3))
    doc.add(rrect(w / 2 - 160, 656, 320, 48, 24, fill=T.CARD))
    doc.text(more, (w / 2 - 160, 656, 320, 48), 26, T.INK_SOFT, lines=1, min_size=18)
    return doc


def invite_frame(doc):
    """The soft sheet behind the invite card."""
    w, h = doc.width, doc.height
    doc.add(rrect(0, 0, w, h, 44, fill=T.CORAL_SOFT, fill_opacity=0.7))
    return doc


def way_button(doc, words, icon, accent=T.CORAL, done=False):
    """One way to earn coins: an accent disc with its icon and the words, which end before the place of the done
    mark at 8/10 of the width."""
    w, h = doc.width, doc.height
    fill = T.PAPER_DEEP if done else T.CARD
    ink = T.INK_SOFT if done else T.INK
    x, y, pw, ph = T.MARGIN, T.MARGIN * 0.6, w - 2 * T.MARGIN, h - 2 * T.MARGIN
    doc.add(rrect(x, y, pw, ph, ph / 2, fill=fill, filter=doc.shadow()))
    dr = ph / 2 - 8
    dcx = x + 8 + dr
    doc.add(circle(dcx, y + ph / 2, dr, fill=T.INK_SOFT if done else accent))
    doc.icon(icon, dcx, y + ph / 2, dr * 1.05, T.WHITE)
    left = dcx + dr + 16
    # One size for every way, breaking the longer ones onto two lines, so that the rows read alike.
    doc.text(words, (left, y, w * 0.8 - 40 - left, ph), 34, T.readable(ink, fill), lines=2, min_size=22)
    return doc


def named_round_button(doc, words, icon, color):
    """A round icon button with its name under it, for the services that a share goes to."""
    w, h = doc.width, doc.height
    # The disc stands a little below the picture's top, so that it keeps clear of the row above the first line of
    # buttons on the invite card (the id, 100 above their middle); the picture, its touch box, keeps its size.
    side, drop = w - 12, 16
    disc = type(doc)(side, side, doc.lang)
    kit.round_button(disc, icon, color=color)
    doc.defs.extend(disc.defs)
    doc.add(group(disc.body, transform=f"translate({(w - side) / 2},{drop})"))
    doc.text(words, (0, drop + side - 4, w, h - drop - side + 4), 24, T.INK, lines=1, min_size=16)
    return doc
