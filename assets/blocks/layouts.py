"""The star game's screen as a layout file: the widgets the game finds by name, where they stand and their pictures.

The board fills the width from y 140 (cells of 72), so the score panels and buttons stand above it and the items below
it. Positions are design units with y up; the game moves some of them after loading (the bar down by 12, the items
right by 20, the gold panel right by 15), and these positions allow for that."""

import json


def _atlas(name, x, y, text, atlas="common/number1.png", cell=(17, 22), scale=None):
    node = {"type": "TextAtlas", "name": name, "position": [x, y], "text": text, "atlas": atlas,
            "cellWidth": cell[0], "cellHeight": cell[1], "firstChar": "0"}
    if scale:
        node["scale"] = scale
    return node


def _image(name, x, y, image, **extra):
    return {"type": "ImageView", "name": name, "position": [x, y], "image": image, **extra}


def _button(name, x, y, image, **extra):
    return {"type": "Button", "name": name, "position": [x, y], "image": image, **extra}


def _panel(name, x, y, w, h, children, **extra):
    return {"type": "Layout", "name": name, "position": [x, y], "size": [w, h], "children": children, **extra}


def _score_panel(prefix, x, y, visible=True):
    return _panel(f"pl_{prefix}", x, y, 230, 50, [
        _image(f"{prefix}_str", 62, 25, f"ico_{'current' if prefix == 'current' else prefix}"
               f"{'_score' if prefix in ('target', 'current') else ''}_str.png",
               # The level word's picture is drawn at twice its size.
               **({"scale": 0.5} if prefix == "level" else {})),
        _atlas(f"{prefix}_num", 170, 25, "0", scale=1.4),
    ], visible=visible)


def main_layer(lang):
    items = [("btn_lucky", "item_ico_lucky.png"), ("btn_magiccolor", "item_ico_magic.png"),
             ("btn_refresh", "item_ico_refresh.png"), ("btn_undo", "item_ico_undo.png"),
             ("btn_break", "item_ico_break.png")]
    stars = ["b", "g", "p", "r", "y"]
    root = _panel("root", 0, 0, 720, 1280, [
        _image("img_bars", 360, 1172, "star/hud_bar.png", z=-1),
        _score_panel("level", 10, 1175),
        _score_panel("target", 250, 1175, visible=False),
        _image("img_destroy", 300, 1200, "item_ico_break.png", scale=0.5),
        {"type": "Text", "name": "txt_destroy_num", "position": [360, 1200], "text": "0", "fontSize": 30,
         "color": [217, 222, 238], "anchor": [0, 0.5]},
        _score_panel("current", 250, 1055),
        _button("btn_pause", 655, 1200, "main/ico_stop.png"),
        _panel("pl_gold", 480, 1055, 200, 50, [
            _image("gold_coin", 24, 25, "main/ico_gold.png", scale=0.8),
            _atlas("gold_num", 110, 25, "0", scale=1.4),
        ]),
        _panel("pl_gameitems", 0, 8, 720, 124, [
            _button(name, 52 + 144 * i, 62, image) for i, (name, image) in enumerate(items)]),
        _panel("pl_stars", 110, 420, 500, 220, [
            {"type": "Text", "name": "txt_colortip", "position": [250, 165], "text": "", "fontSize": 30,
             "color": [255, 214, 90], "textBox": [460, 50], "align": "center", "verticalAlign": "center"},
            *[_button(f"btn_star_{c}", 70 + 90 * i, 75, f"star_{c}.png", scale=0.8) for i, c in enumerate(stars)],
        ], backgroundImage="star/color_panel.png", visible=False),
        # The game slides this panel in to (0, 0) by its lower-left corner, so it spans the screen and carries its
        # band in the middle.
        _panel("pl_next", 0, 0, 720, 1280, [
            _image("img_next_band", 360, 640, "star/level_banner.png"),
            _panel("pl_next_level", 160, 650, 400, 80, [
                _image("img_next_level", 120, 40, "ico_level_str.png", scale=0.7),
                _atlas("next_level_num", 280, 40, "1", atlas="common/number2.png", cell=(24, 34)),
            ]),
            _panel("pl_next_target", 160, 550, 400, 80, [
                _image("next_target_str", 120, 40, "ico_target_score_str.png", scale=1.4),
                _atlas("next_target_num", 280, 40, "0", atlas="common/number2.png", cell=(24, 34)),
            ]),
        ], visible=False),
        _panel("pl_writeRecord", 70, 380, 580, 520, [
            _image("write_title", 290, 430, "star/write_title.png"),
            _button("btn_close", 530, 470, "pasue/ico_alive_no.png"),
            _button("btn_share", 290, 410, "star/btn_share.png"),
            _panel("pl_shareList", 40, 120, 500, 150, [
                _button("btn_share_qzone", 90, 75, "star/share_qzone.png"),
                _button("btn_share_wechatMoments", 250, 75, "star/share_moments.png"),
                _button("btn_share_sina", 410, 75, "star/share_weibo.png"),
            ], visible=False),
        ], backgroundImage="star/record_bg.png", visible=False),
        _panel("pl_readRecord", 70, 380, 580, 520, [
            _image("read_title", 290, 430, "star/read_title.png"),
            _button("btn_close", 530, 470, "pasue/ico_alive_no.png"),
            _button("btn_newGame", 290, 320, "star/btn_new.png"),
            _button("btn_continue", 290, 210, "star/btn_continue.png"),
            _button("btn_readRrecord", 290, 100, "star/btn_records.png"),
        ], backgroundImage="star/record_bg.png", visible=False),
    ])
    return json.dumps({"version": 1, "designSize": [720, 1280], "root": root}, ensure_ascii=False, indent=1) + "\n"


def _text(name, x, y, text, size, colour, box=None, visible=True, align="center"):
    node = {"type": "Text", "name": name, "position": [x, y], "text": text, "fontSize": size, "color": list(colour),
            "visible": visible}
    if box:
        node.update(textBox=list(box), align=align, verticalAlign="center")
    return node


def game_item_layer(lang):
    """The item dialog. The dialog has no touch listener of its own, so the root covers the screen and takes every
    touch; the card sits in its middle."""
    grey, gold = (217, 222, 238), (255, 214, 90)
    card = _panel("pl_item", 80, 330, 560, 640, [
        _text("txt_item_title", 280, 575, "", 40, gold),
        _image("img_item", 280, 465, "item_ico_lucky.png"),
        _text("txt_item_info", 280, 305, "", 30, grey, box=(500, 180)),
        _text("txt_description", 280, 305, "", 26, grey, box=(500, 180), visible=False),
        _text("txt_item_memo", 280, 190, "", 24, (150, 160, 200), box=(500, 40), visible=False),
        _image("img_price_coin", 120, 170, "main/ico_gold.png", scale=0.8),
        _text("txt_item_price", 150, 170, "", 30, gold, box=(160, 44), align="left"),
        _image("img_user_coin", 340, 170, "main/ico_gold.png", scale=0.8),
        _text("txt_user_gold", 370, 170, "", 30, grey, box=(160, 44), align="left"),
        _button("btn_cancel", 150, 70, "CashGift/CGLbtno.png"),
        _button("btn_ok", 410, 70, "CashGift/CGLbtok.png"),
    ], backgroundImage="star/item_bg.png")
    for node in card["children"]:
        if node["type"] == "Text" and "textBox" in node and node["align"] == "left":
            node["anchor"] = [0, 0.5]
    root = _panel("root", 0, 0, 720, 1280, [card], touch=True)
    return json.dumps({"version": 1, "designSize": [720, 1280], "root": root}, ensure_ascii=False, indent=1) + "\n"
