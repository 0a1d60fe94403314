"""The colouring book: the canvas, its palette and dialogs, the hub, the settings layer, the guides, the click."""

from hpassets.table import Sound, Words, image
from kit import Icon
import kit
import theme as T
from colouring import pieces as P
from colouring import sounds

ROOT = "vorn_family_coloring"

ASSETS = []

# The canvas. The toolbar row stands at y 1230, x 80 to 620 in steps of 135; the palette card at (360, 315) under
# pens of 90 at y 360 and 270; the shades, 45 apart, at y 150 (the chosen one at 165).
TOOL = (124, 96)
ASSETS += [
    image("draw_pic/bg.png", P.canvas_ground, (720, 1280)),
    image("draw_pic/back.png", P.tool, TOOL, words=Words("tool.back"), icon=Icon.BACK),
    image("draw_pic/undo.png", P.tool, TOOL, words=Words("tool.undo"), icon=Icon.UNDO),
    image("draw_pic/clean.png", P.tool, TOOL, words=Words("tool.clean"), icon=Icon.ERASER, color=T.CORAL_DEEP),
    image("draw_pic/example.png", P.tool, TOOL, words=Words("tool.example"), icon=Icon.IMAGE, color=T.LILAC_DEEP),
    image("draw_pic/example_dark.png", P.tool, TOOL, words=Words("tool.example"), icon=Icon.IMAGE, dim=True),
    image("draw_pic/save_share.png", P.tool, TOOL, words=Words("tool.save"), icon=Icon.SAVE, color=T.SKY_DEEP),
    image("draw_pic/no.png", kit.count_badge, (44, 44), words="!", fill=T.INK_SOFT),
    image("color/color_block_bg.png", P.palette_card, (720, 204)),
    image("color/color_block.png", P.pen, (84, 84)),
    image("color/color_select.png", P.pen_mark, (84, 84)),
    image("color/block.png", P.shade, (42, 88)),
    image("color/block_select.png", P.shade_mark, (42, 88)),
    image("draw_pic/vusk.png", P.logo, (400, 110)),
    # The reference view's note and the unused recolour layer: a card at (360, 640) with its words in the middle and
    # two buttons at a quarter of its height.
    image("draw_pic/tip_bg.png", kit.panel, (560, 340)),
    image("draw_pic/example_tip.png", kit.message, (480, 200), words=Words("reference.wait"), icon=Icon.DOWNLOAD,
          accent=T.LILAC),
    # The question is centred on the card as well; its words stand in its upper part, clear of the buttons.
    image("draw_pic/tip.png", P.raised_message, (480, 200), words=Words("tip.restart")),
    image("draw_pic/ok.png", kit.text_button, (220, 88), words=Words("clean.ok"), fill=T.CORAL_DEEP),
    image("draw_pic/cancle.png", kit.text_button, (220, 88), words=Words("cancel"), fill=T.INK_SOFT),
]

# Message boxes on "Tip/bg.png" (560 by 420): title at 89 % of the height, content at 60 %, buttons at 25 % and x
# 30 % and 70 %.
BOX = (560, 420)
CONTENT = (480, 150)
CHOICE = (210, 88)
ASSETS += [
    image("Tip/bg.png", kit.panel, BOX),
    image("Tip/title.png", kit.heading, (400, 56), words=Words("confirm"), icon=Icon.QUESTION),
]
for folder, words, ok in (("clean_color", "clean.content", "clean.ok"), ("del_msg", "del.content", "del.ok"),
                          ("wifi_down", "wifi.content", "wifi.ok"), ("remove_mywork", "mywork.content", "mywork.ok")):
    ASSETS += [
        image(f"Tip/{folder}/content.png", kit.message, CONTENT, words=Words(words), size=30),
        # Words alone, like the cancel button beside it: an icon would shrink the longer words below its size.
        image(f"Tip/{folder}/ok.png", kit.text_button, CHOICE, words=Words(ok), fill=T.CORAL_DEEP),
        image(f"Tip/{folder}/cancel.png", kit.text_button, CHOICE, words=Words("cancel"), fill=T.INK_SOFT),
    ]
# The author-name box on the same card: title at (w / 2, h - 86), field frame from y h - 260, buttons at y 100.
ASSETS += [
    image("Tip/Input/title.png", kit.heading, (440, 64), words=Words("input.title"), icon=Icon.PENCIL),
    image("Tip/Input/kuang.png", kit.field, (460, 84)),
    image("Tip/Input/ok.png", kit.text_button, (170, 88), words=Words("ok"), fill=T.TEAL_DEEP),
    image("Tip/Input/cancel.png", kit.text_button, (170, 88), words=Words("cancel"), fill=T.INK_SOFT),
]

# The save menu and the finish dialog share one plain frame: buttons 88 high in a column from 76 % (save menu, first
# one hidden) or 85 % (finish dialog) of its height, 14 apart. At this height the five buttons of the finish dialog
# fill it evenly, and the save menu's title, standing where its hidden button would, and its three buttons do too.
MENU_BUTTON = (400, 88)
ASSETS += [
    image("assist/finishdraw/FrameBox.png", kit.panel, (480, 620)),
    image("assist/finishdraw/Title.png", kit.heading, (400, 70), words=Words("save.title"), icon=Icon.SAVE,
          accent=T.CORAL_DEEP),
    image("assist/finishdraw/Share.png", kit.text_button, MENU_BUTTON, words=Words("share"), fill=T.TEAL_DEEP,
          icon=Icon.SHARE),
    image("assist/finishdraw/Upload.png", kit.text_button, MENU_BUTTON, words=Words("upload"), fill=T.SKY_DEEP,
          icon=Icon.UPLOAD),
    image("assist/finishdraw/SaveToMyDraw.png", kit.text_button, MENU_BUTTON, words=Words("save.mine"),
          fill=T.CORAL_DEEP, icon=Icon.FOLDER),
    image("assist/finishdraw/SaveToPhone.png", kit.text_button, MENU_BUTTON, words=Words("save.phone"),
          fill=T.TEAL_DEEP, icon=Icon.IMAGE),
    image("assist/finishdraw/Back.png", kit.text_button, MENU_BUTTON, words=Words("back"), fill=T.INK_SOFT,
          icon=Icon.BACK),
    image("assist/finishdraw/UploadDecs.png", kit.message, (420, 120), words=Words("upload.work")),
]

# The slot-overwrite dialog: a full-screen card; the note near its top; each slot a saved work at scale 0.6 (432
# across) under a frame whose window is clear; the confirmation card in the middle.
ASSETS += [
    image("draw_pic/make/sharebg.png", P.hub_ground, (720, 1280)),
    image("draw_pic/make/back.png", kit.round_button, (100, 100), icon=Icon.BACK, color=T.TEAL_DEEP),
    image("draw_pic/save/bg_note.png", kit.message, (560, 100), words=Words("slots.full"), lines=2),
    image("draw_pic/save/fm.png", P.card_frame, (480, 480), window=(24, 24, 432, 432)),
    image("draw_pic/save/frame.png", kit.panel, (560, 380)),
    image("draw_pic/save/frame_note.png", kit.message, (480, 120), words=Words("slots.replace")),
    image("draw_pic/save/ok.png", kit.text_button, (170, 88), words=Words("replace"), fill=T.CORAL_DEEP),
    image("draw_pic/save/cancel.png", kit.text_button, (170, 88), words=Words("cancel"), fill=T.INK_SOFT),
    image("draw_pic/save/success.png", kit.text_button, (340, 110), words=Words("saved"), fill=T.LEAF_DEEP,
          icon=Icon.CHECK),
]

# The settings layer on "Tip/bg.png": title at (w / 2, h - 50), the sound icon at (0.3 w, 0.55 h) with its switch
# 200 to the right, help and home at y 100 and x 0.3 w and 0.7 w.
ASSETS += [
    image("assist/set_some/set.png", kit.heading, (320, 64), words=Words("settings"), icon=Icon.GEAR),
    image("assist/set_some/sound.png", kit.round_button, (96, 96), icon=Icon.SOUND_ON, color=T.TEAL_DEEP),
    # "close" shows while sound is on, "open" while it is off.
    image("assist/set_some/close.png", kit.toggle, (132, 88), on=True, track=72),
    image("assist/set_some/open.png", kit.toggle, (132, 88), on=False, track=72),
    image("assist/set_some/help.png", kit.text_button, (210, 88), words=Words("help"), fill=T.TEAL_DEEP,
          icon=Icon.QUESTION),
    image("assist/set_some/home.png", kit.text_button, (210, 88), words=Words("home"), fill=T.CORAL_DEEP,
          icon=Icon.HOME),
]
# The two yes/no boxes: description at 52 % of the frame, buttons at a quarter and three quarters of its width.
for folder, words, yes, no, desc in (("updatechoice", "update.lists", "UpdateYes", "UpdateNo", "UpdateDecs"),
                                     ("uploadchoice", "upload.work", "UploadYes", "UploadNo", "Decs")):
    ASSETS += [
        image(f"assist/{folder}/FrameBox.png", kit.panel, (560, 380)),
        image(f"assist/{folder}/{desc}.png", kit.message, (460, 150), words=Words(words),
              icon=Icon.REFRESH if folder == "updatechoice" else Icon.UPLOAD, accent=T.TEAL),
        image(f"assist/{folder}/{yes}.png", kit.text_button, (220, 88), words=Words("yes"), fill=T.CORAL_DEEP),
        image(f"assist/{folder}/{no}.png", kit.text_button, (220, 88), words=Words("no"), fill=T.INK_SOFT),
    ]

# The hub. Top bar with the back button at (w / 2 + 10, 1220) and the source tabs from x 200 at y 1220, 15 apart;
# the category strip (720 by 136) at the bottom with tabs at x 97.5 + 175 k, the chosen one scaled 1.2.
SOURCE = (172, 88)
CATEGORY = (144, 96)
ASSETS += [
    image("choose/bg.png", P.hub_ground, (720, 1280)),
    image("choose/Top.png", P.bar, (720, 124), edge="bottom"),
    image("choose/Bottom.png", P.bar, (720, 136), edge="top"),
    image("choose/back.png", kit.round_button, (96, 96), icon=Icon.HOME, color=T.CORAL_DEEP),
]
# The three source tabs share one type size, as do the category tabs.
SOURCE_WORDS = [Words(w) for w in ("src.pictures", "src.online", "src.works")]
for name, words, icon in (("tuse", "src.pictures", Icon.IMAGE), ("remote_pic", "src.online", Icon.CLOUD),
                          ("zuopinji", "src.works", Icon.FOLDER)):
    ASSETS += [
        image(f"choose/{name}.png", P.tab, SOURCE, words=Words(words), icon=icon, peers=SOURCE_WORDS),
        image(f"choose/{name}_1.png", P.tab, SOURCE, words=Words(words), icon=icon, selected=True,
              peers=SOURCE_WORDS),
    ]
CATEGORY_WORDS = [Words(f"cat.{w}") for w in ("flower", "people", "house", "animal", "shape", "clothes")]
for name, words, mark in (("flower", "cat.flower", P.mark_flower), ("people", "cat.people", P.mark_icon(Icon.USER)),
                          ("house", "cat.house", P.mark_icon(Icon.HOME)), ("animal", "cat.animal", P.mark_icon(Icon.PAW)),
                          ("shape", "cat.shape", P.mark_shape), ("clothes", "cat.clothes", P.mark_icon(0xF290))):
    ASSETS += [
        image(f"choose/{name}.png", P.tab, CATEGORY, words=Words(words), mark=mark, accent=T.TEAL_DEEP,
              peers=CATEGORY_WORDS),
        image(f"choose/{name}_sel.png", P.tab, CATEGORY, words=Words(words), mark=mark, selected=True,
              accent=T.TEAL_DEEP, peers=CATEGORY_WORDS),
    ]
# Picture cells are 360 by 370 (remote ones 360 by 360); the frame centred on the cell has a clear window over the
# 270-pixel picture at (176.5, 214), with the delete button or the tick box on the strip beneath. The themed chooser
# draws it 1.1 times as large in its 360-wide columns.
ASSETS += [
    image("choose/fm.png", P.card_frame, (326, 356), window=(24, 14, 271, 271)),
    # 88 across, so that the touch box is a finger wide; the disc still fits the strip under the picture.
    image("choose/remove.png", kit.round_button, (88, 88), icon=Icon.TRASH, color=T.CORAL_DEEP),
    image("choose/TipNew.png", kit.count_badge, (88, 44), words=Words("new")),
    image("choose/kongkuang.png", P.checkbox, (44, 44)),
    image("choose/dui.png", P.checkbox, (44, 44), ticked=True),
    image("choose/process.png", kit.round_button, (100, 100), icon=Icon.REFRESH, color=T.TEAL),
    image("choose/NoUpdateDecs.png", P.tip, (560, 150), words=Words("no.update"), icon=Icon.CLOUD, accent=T.TEAL),
    image("choose/LoadMore.png", kit.text_button, (720, 96), words=Words("load.more"), fill=T.TEAL_DEEP,
          icon=Icon.DOWNLOAD),
    image("choose/NoLoadMore.png", kit.text_button, (720, 96), words=Words("load.none"), fill=T.INK_SOFT,
          icon=Icon.CHECK),
    # The themed chooser's strip of six themes shows four and a half: its ends fade while there is more beyond them.
    image("choose/StripFadeR.png", P.edge_fade, (72, 77), side="right"),
    image("choose/StripFadeL.png", P.edge_fade, (72, 77), side="left"),
    image("choose/LScroll.png", kit.round_button, (64, 64), icon=Icon.CHEVRON_LEFT),
    image("choose/RScroll.png", kit.round_button, (64, 64), icon=Icon.CHEVRON_RIGHT),
    image("choose/SelectCount.png", P.count_bar, (720, 80), words=Words("counts"), positions=Words("count.x")),
    image("choose/TotalNumber.png", kit.digit_strip, (140, 22), chars="0123456789", color=T.INK),
    image("choose/SelectNumber.png", kit.digit_strip, (140, 22), chars="0123456789", color=T.CORAL_DEEP),
    image("choose/yijianxiazai.png", kit.text_button, (150, 56), words=Words("download.selected"),
          fill=T.CORAL_DEEP),
    # Works: cells of 668 with the work at (331, 370) at scale 0.652, edit at (440, 90), delete at (550, 90); the two
    # touch boxes stay apart.
    image("choose/fm2.png", P.card_frame, (668, 668), window=(96, 63, 470, 470)),
    image("choose/XiugaiZuoping.png", kit.text_button, (130, 64), words=Words("edit"), fill=T.TEAL_DEEP,
          icon=Icon.PENCIL),
]

# Guide tips and the tutorial's last card and button (at (360, 800) and (360, 755)).
TIP = (600, 150)
for n, words, icon in ((2, "guide.category", Icon.TH_LARGE), (3, "guide.scroll", 0xF07D), (4, "guide.pick", Icon.HAND),
                       (5, "guide.pen", Icon.BRUSH), (6, "guide.shade", 0xF043), (7, "guide.fill", Icon.HAND),
                       (8, "guide.zoom", 0xF00E), (9, "guide.small", 0xF010)):
    ASSETS.append(image(f"VuskGuide/Readme_{n}.png", P.tip, TIP, words=Words(words), icon=icon))
ASSETS += [
    image("VuskGuide/Readme_10.png", P.finish_card, (560, 440), words=Words("guide.done")),
    image("VuskGuide/tuichuyingdao.png", kit.text_button, (340, 96), words=Words("guide.start"), fill=T.CORAL_DEEP,
          icon=Icon.BRUSH),
    image("draw_pic/guide_bg.png", kit.shade, (720, 1280), opacity=0.55),
]
for n, words in ((1, "guide.pen"), (2, "guide.shade"), (5, "guide.fill")):
    ASSETS.append(image(f"guide_vusk/{n}.png", P.tip, TIP, words=Words(words), icon=Icon.HAND))
for n in range(1, 8):
    ASSETS.append(image(f"draw_pic/thumb_{n}.png", P.hand_frame, (200, 200), motion="click", k=n, n=7))

# The guide hands, cached as frame animations; the hand takes a small part of each frame, so the clear rest is cut
# away (the sprite still stands in the whole frame).
for folder, motion, count in (("LeftDrag", "left", 11), ("Click", "click", 13), ("BottomDrag", "bottom", 11),
                              ("TopDrag", "top", 11), ("Zoom", "zoom", 7), ("Small", "small", 7)):
    for k in range(1, count + 1):
        ASSETS.append(image(f"Guide/{folder}/{folder}_{k}.png", P.hand_frame, (280, 280), trim=True, motion=motion,
                            k=k, n=count))

ASSETS += [Sound("audio/touch.mp3", sounds.touch)]

# The share card (picture at (360, 848), author at 430, date at 380, QR at (144, 240) with the description box to
# its right, buttons at y 70) and its share layer, and the upload card that reuses them.
PLATFORMS = (("weixin", "WC", T.LEAF_DEEP), ("QQ", "QQ", T.SKY_DEEP), ("friend", "MO", T.TEAL_DEEP),
             ("QQZone", "QZ", T.SUN_DEEP), ("weibo", "WB", T.CORAL_DEEP))
ASSETS += [
    image("draw_pic/make/cancel.png", kit.text_button, (220, 88), words=Words("cancel"), fill=T.INK_SOFT),
    image("draw_pic/make/save_share.png", kit.text_button, (260, 88), words=Words("card.save"), fill=T.CORAL_DEEP,
          icon=Icon.SHARE),
    image("draw_pic/make/qr.png", kit.qr_code, (180, 180), text="https://example.org/hollow-pike"),
    image("draw_pic/make/desc.png", kit.field, (460, 180)),
    image("CashGift/cursor.png", kit.cursor, (6, 40)),
    image("draw_pic/make/save.png", kit.heading, (520, 70), words=Words("card.saved.title"), icon=Icon.CHECK,
          accent=T.LEAF_DEEP),
    image("draw_pic/make/saved.png", kit.message, (520, 80), words=Words("card.saved.body"), color=T.INK_SOFT),
    image("draw_pic/make/goon.png", kit.text_button, (340, 96), words=Words("card.goon"), fill=T.TEAL_DEEP,
          icon=Icon.BRUSH),
    # The share layer's lower half, from its top left corner at (0, h / 2 + 100): the heading, then a card under the
    # platform row, which stands 200 below that corner.
    image("draw_pic/make/shareto.png", P.share_panel, (720, 620), words=Words("card.shareto"),
          hint=Words("card.share.hint")),
]
for name, letters, fill in PLATFORMS:
    ASSETS.append(image(f"draw_pic/make/{name}.png", P.share_tile, (240, 170), letters=letters,
                        name=Words(f"share.{name}"), fill=fill))

# The themed chooser: tabs, selection marker, works badges by count, lock and recolour buttons, its dialogs.
ASSETS += [
    image("choose/selectbox.png", P.select_box, (188, 92)),
    # Drawn large: it sits on a picture cell shown at 0.396, at 1.4 times the cell's scale.
    image("choose/lock.png", kit.round_button, (160, 160), icon=Icon.LOCK, color=T.INK_SOFT),
    image("choose/recolor.png", kit.text_button, (180, 64), words=Words("recolor"), fill=T.TEAL_DEEP,
          icon=Icon.BRUSH),
    image("choose/remove_bg.png", P.titled_card, (560, 360), words=Words("chooser.remove")),
    image("choose/ok.png", kit.text_button, (210, 88), words=Words("del.ok"), fill=T.CORAL_DEEP),
    image("choose/cancle.png", kit.text_button, (210, 88), words=Words("cancel"), fill=T.INK_SOFT),
    image("choose/explain.png", P.explain, (600, 420), words=Words("chooser.explain"),
          title=Words("chooser.explain.title")),
]
# The right column's badge is centred 30 from the screen's edge, so a badge stays narrower than 60.
for k in range(3):
    ASSETS.append(image(f"choose/more_{k}.png", kit.count_badge, (52, 44), words=str(k),
                        fill=T.INK_SOFT if k == 0 else T.CORAL_DEEP))

# The colouring book's own rating prompt names its language in the file name, Chinese or English: the picture at the
# middle, "no" 36 and "yes" 136 below it.
for lang in ("en", "zh"):
    for base, words in (("bg", "rating.plain"),):
        ASSETS.append(image(f"pellis_reputation/pass_barrier_reputation_{base}_{lang}.png", P.rating_card, (560, 620),
                            in_lang=lang, words=Words(words)))
    ASSETS += [
        image(f"pellis_reputation/pass_barrier_reputation_yes_{lang}.png", kit.text_button, (300, 88), in_lang=lang,
              words=Words("rate"), fill=T.CORAL_DEEP, icon=Icon.STAR),
        image(f"pellis_reputation/pass_barrier_reputation_yes2_{lang}.png", kit.text_button, (300, 88),
              in_lang=lang, words=Words("rate"), fill=T.CORAL_DEEP, icon=Icon.THUMBS_UP),
        image(f"pellis_reputation/pass_barrier_reputation_no_{lang}.png", kit.text_button, (300, 88), in_lang=lang,
              words=Words("later"), fill=T.INK_SOFT),
    ]
