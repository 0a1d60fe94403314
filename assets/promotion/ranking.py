"""The common ranking page and the two friend-room invitation dialogs: their pictures and layout files.

Positions are design units with y up. The ranking page: the title and back button 80 below the top; the player's
strip (660 by 190) from y 950 with its three lines 48 apart about its middle (captions at x 150, texts from x 250,
clear of the card's edge above and below) and the rename button (184 wide) centred at x 530, clear of the strip's
border; the list (720 by 900) from y 40, whose rows of 640 by 80 the page places itself; the rename dialog (560 by
340) in the middle of a dimmed screen. The first invitation dialog (720 by 560) rises from the bottom with its text at
(360, 350) and the two app buttons under it; the second (660 by 560) stands in the middle with its text at (330, 212)
and its two buttons under a rule that the dialog draws 155 above its foot."""

import json

from hpassets.svg import circle, el, group, polygon, rrect
import kit
from kit import Icon
import theme as T

# Other players' rows and the player's own.
ROW = (640, 80)
ROW_INK = (46, 42, 54)
MY_INK = (200, 69, 47)


def _dump(root):
    return json.dumps({"version": 1, "designSize": [720, 1280], "root": root}, ensure_ascii=False, indent=1) + "\n"


def _panel(name, x, y, w, h, children, **extra):
    return {"type": "Layout", "name": name, "position": [x, y], "size": [w, h], "children": children, **extra}


def _image(name, x, y, image, **extra):
    return {"type": "ImageView", "name": name, "position": [x, y], "image": image, **extra}


def _button(name, x, y, image, **extra):
    return {"type": "Button", "name": name, "position": [x, y], "image": image, **extra}


def _text(name, x, y, text, size=34, colour=ROW_INK):
    return {"type": "Text", "name": name, "position": [x, y], "text": text, "fontSize": size, "color": list(colour),
            "anchor": [0, 0.5]}


def rank_layout(lang):
    strip = _panel("StrPanel", 30, 950, 660, 190, [
        _image("img_myName", 150, 143, "ranking/ico_my_name_str.png"),
        _image("img_myRank", 150, 95, "ranking/ico_my_rank_str.png"),
        _image("img_myScore", 150, 47, "ranking/ico_my_score_str.png"),
        _text("lab_myName", 250, 143, "----"),
        _text("lab_myRank", 250, 95, "--"),
        _text("lab_myScore", 250, 47, "--"),
        _button("btn_modifyName", 530, 95, "ranking/ico_btn_modify_name.png"),
    ], backgroundImage="ranking/ico_str_bg.png")
    dialog = _panel("modify_dialog", 360, 640, 560, 340, [
        _image("img_newNameStr", 280, 292, "ranking/ico_new_name_str.png"),
        _panel("InputPanel", 40, 130, 480, 84, [], backgroundImage="ranking/ico_input.png"),
        _button("btn_cancel", 150, 62, "ranking/ico_btn_cancel.png"),
        _button("btn_sure", 410, 62, "ranking/ico_btn_sure.png"),
    ], anchor=[0.5, 0.5], backgroundImage="ranking/ico_dialog_bg.png")
    root = _panel("root", 0, 0, 720, 1280, [
        _image("img_title", 380, 1200, "ranking/ico_title.png"),
        _button("btn_back", 70, 1200, "ranking/ico_btn_back.png"),
        strip,
        _panel("ListPanel", 0, 40, 720, 900, []),
        _panel("ModifyNamePanel", 0, 0, 720, 1280, [dialog], backgroundColor=[0, 0, 0], backgroundOpacity=192,
               z=20),
    ])
    return _dump(root)


def first_share_layout(lang):
    """The app buttons carry the ids the host knows the two chat apps by."""
    panel = _panel("share_bg", 0, 0, 720, 560, [
        _image("img_title", 360, 488, "KRUShare/ico_title.png"),
        _button("btn_weixin", 220, 120, "KRUShare/btn_weixin.png", tag=1),
        _button("btn_QQ", 500, 120, "KRUShare/btn_QQ.png", tag=2),
    ], backgroundImage="KRUShare/ico_first_bg.png")
    return _dump(_panel("root", 0, 0, 720, 1280, [panel], backgroundColor=[0, 0, 0], backgroundOpacity=192))


def second_share_layout(lang):
    panel = _panel("share_bg2", 30, 360, 660, 560, [
        _image("img_title", 330, 488, "KRUShare/ico_copied.png"),
        _button("btn_noSharing", 170, 80, "KRUShare/btn_noSharing.png"),
        _button("btn_paste", 490, 80, "KRUShare/btn_paste.png"),
    ], backgroundImage="KRUShare/ico_second_bg.png")
    return _dump(_panel("root", 0, 0, 720, 1280, [panel], backgroundColor=[0, 0, 0], backgroundOpacity=192))


def copy_sheet(doc, bubble, bubble_height, rule):
    """The second invitation dialog's sheet: its card reaches the picture's sides, so that the faint rules the dialog
    draws across it, `rule` above its foot and down between the buttons, lie on the card; those rules are drawn here
    as well, where white on white would not show them. Between the title's strip and the message box a copy sign
    says what the dialog does."""
    w, h = doc.width, doc.height
    r = T.RADIUS["panel"]
    doc.add(group([rrect(2, 2, w - 4, h - 6, r, fill=T.CARD)], filter=kit._shadow(doc)))
    doc.add(rrect(8, 8, w - 16, h - 18, r - 6, fill="none", stroke=T.PAPER_EDGE, stroke_width=3))
    doc.add(rrect(30, 24, w - 60, 96, 28, fill=T.TEAL_SOFT))
    top = h - bubble[1] - bubble_height / 2
    doc.icon(Icon.COPY, w / 2, (120 + top) / 2, 84, T.TEAL_DEEP)
    doc.add(rrect(24, top, w - 48, bubble_height, 24, fill=T.INK))
    line = h - rule
    doc.add(el("line", x1=24, y1=line, x2=w - 24, y2=line, stroke=T.PAPER_EDGE, stroke_width=2))
    doc.add(el("line", x1=w / 2 - 5, y1=line, x2=w / 2 - 5, y2=line + 75, stroke=T.PAPER_EDGE, stroke_width=2))
    return doc


def row(doc, mine=False):
    """A ranking row: a white pill; the player's own row is warm with a coral edge."""
    w, h = doc.width, doc.height
    doc.add(rrect(4, 3, w - 8, h - 8, (h - 8) / 2, fill=T.CORAL_SOFT if mine else T.CARD,
                  stroke=T.CORAL if mine else T.PAPER_EDGE, stroke_width=3, filter=doc.shadow()))
    return doc


def medal(doc, rank):
    """A medal for the first three places, struck with the place: the disc a little below the picture's
    middle under two short ribbons, all clear of the picture's edges, so that the medal stands inside its row."""
    w, h = doc.width, doc.height
    face, rim = {1: ("#FFD65A", "#C99A1E"), 2: ("#E3E6EE", "#8A93B8"), 3: ("#F0A868", "#B0683A")}[rank]
    top, cy, r = h * 0.06, h * 0.57, h * 0.34
    doc.add(polygon([(w * 0.3, top), (w * 0.46, cy - r * 0.5), (w * 0.36, cy - r * 0.3), (w * 0.16, top)],
                    fill=T.TEAL))
    doc.add(polygon([(w * 0.7, top), (w * 0.54, cy - r * 0.5), (w * 0.64, cy - r * 0.3), (w * 0.84, top)],
                    fill=T.CORAL))
    doc.add(circle(w / 2, cy, r, fill=face, stroke=rim, stroke_width=3))
    doc.text(str(rank), (0, cy - r, w, 2 * r), r * 1.15, T.readable(T.INK, face), lines=1)
    return doc


def caption(doc, words, color=T.INK_SOFT):
    """A short caption, right-aligned against the text it names."""
    doc.text(words, (0, 0, doc.width, doc.height), doc.height * 0.7, color, lines=1, min_size=18, anchor="end")
    return doc


def share_sheet(doc, words=None, bubble=None, bubble_height=150, strip=96):
    """A dialog sheet with a pale strip (`strip` high) across its top, where the title stands, and an ink message box
    centred at `bubble` (x, y up from the foot), where the dialog writes its invitation in soft grey."""
    kit.panel(doc, fill=T.CARD)
    w = doc.width
    doc.add(rrect(30, 24, w - 60, strip, 28, fill=T.TEAL_SOFT))
    if bubble:
        bw = 580
        x, y = bubble[0] - bw / 2, doc.height - bubble[1] - bubble_height / 2
        doc.add(rrect(x, y, bw, bubble_height, 24, fill=T.INK))
    return doc
