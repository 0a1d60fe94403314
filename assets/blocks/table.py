"""The block games: night ground, board, jewel tiles, their bursts, buttons, dialogs, guide pages and texts."""

from hpassets.table import Text, Words, image
from kit import Icon
import kit
import theme as T
from blocks import content
from blocks import pieces as P

ROOT = "res-blocks"

# The placement board is 634 square with cells of 63; cells are anchored at their lower-left corner.
CELL = (63, 63)
ASSETS = [image("cell/0.png", P.empty_cell, CELL)]
for c in range(1, 7):
    ASSETS.append(image(f"cell/{c}.png", P.jewel, CELL, colour=T.JEWELS[[0, 1, 3, 4, 6, 2][c - 1]],
                        mark=P.MARKS[c - 1]))
# The flash where a piece lands, frames a to j, centred on the cell.
for i, letter in enumerate("abcdefghij"):
    ASSETS.append(image(f"cell/{letter}.png", P.flash, (96, 96), k=i + 1, n=10))
for k in range(1, 16):
    ASSETS.append(image(f"cell/flower{k}.png", P.bloom, (260, 260), k=k, n=15))
# The add and delete props: a ring gathers on the cell, or bursts off it.
for k in range(1, 5):
    ASSETS.append(image(f"cell/add{k}.png", P.ring_burst, (110, 110), k=k, n=4, colour=T.JEWELS[3], inward=True))
    ASSETS.append(image(f"cell/del{k}.png", P.ring_burst, (110, 110), k=k, n=4, colour=T.JEWELS[0]))

ROUND = (96, 96)
ASSETS += [
    image("common/ico_scene_bg.jpg", P.night_sky, (720, 1280)),
    image("common/number1.png", kit.digit_strip, (170, 22), chars="0123456789", color=T.NIGHT_TEXT),
    image("common/number2.png", kit.digit_strip, (240, 34), chars="0123456789", color=T.NIGHT_GOLD,
          outline=T.NIGHT_DEEP),
    image("common/ico_glod.png", P.coin_pill, (200, 64)),
    image("common/ico_audio_on.png", P.night_button, ROUND, icon=Icon.SOUND_ON),
    image("common/ico_audio_off.png", P.night_button, ROUND, icon=Icon.SOUND_OFF, color=T.NIGHT_TEXT),
    image("common/ico_replay.png", P.night_button, (110, 110), icon=Icon.REFRESH),
    image("common/ico_home.png", P.night_button, (110, 110), icon=Icon.HOME),
    image("common/ico_share.png", P.night_button, (110, 110), icon=Icon.SHARE),
    image("common/ico_share1.png", P.night_button, (110, 110), icon=Icon.GIFT),
    image("common/ico_continue.png", P.night_button, (110, 110), icon=Icon.PLAY),
    image("common/ico_rank.png", P.night_button, (110, 110), icon=Icon.TROPHY),
    image("main/ico_stop.png", P.night_button, ROUND, icon=Icon.PAUSE),
    image("main/ico_reset_controller.png", P.prop_button, (90, 90), icon=Icon.REFRESH, fill=T.JEWELS[5]),
    image("main/ico_del_cell.png", P.prop_button, (90, 90), icon=Icon.ERASER, fill=T.JEWELS[0]),
    image("main/ico_add_cell.png", P.prop_button, (90, 90), icon=Icon.PLUS, fill=T.JEWELS[3]),
    image("main/ico_game_bg.png", P.board_frame, (634, 634)),
    image("main/ico_cell_bg.png", P.board_ground, (634, 634)),
    image("main/ico_clean_row.png", P.sweep, (660, 77), across=True),
    image("main/ico_clean_col.png", P.sweep, (77, 660), across=False),
    image("main/ico_dialogBg.png", P.night_panel, (620, 560)),
    image("main/ico_gold.png", P.coin, (48, 48)),
    image("main/ico_sure.png", kit.text_button, (220, 90), words=Words("blocks.sure"), fill=T.TEAL_DEEP, night=True),
    image("main/ico_cancel.png", kit.text_button, (220, 90), words=Words("blocks.cancel"), fill="#4A4F6E", night=True),
    image("StackGame/CTGhighscore.png", P.words, (150, 44), words=Words("blocks.best"), color=T.NIGHT_GOLD),
    image("StackGame/CTGcurscore.png", P.words, (150, 44), words=Words("blocks.score")),
    image("gameover/ico_bg.png", P.over_panel, (600, 500), words=Words("blocks.over")),
    image("gameover/defeat.png", P.defeat_strip, (500, 64), before=Words("blocks.beat"),
          after=Words("blocks.beat.after")),
    image("gameover/ico_end.png", P.words, (520, 120), words=Words("blocks.end"), color=T.NIGHT_GOLD, glow=True),
    image("gameover/ico_video.png", P.night_button, (110, 110), icon=Icon.FILM),
    image("pasue/ico_pause_bg.png", P.night_panel, (560, 360)),
    image("pasue/ico_pause.png", P.words, (300, 70), words=Words("blocks.pause")),
    image("pasue/ico_alive_bg.png", P.night_panel, (560, 420)),
    image("pasue/alive_title.png", P.words, (420, 80), words=Words("blocks.alive")),
    image("pasue/ico_alive_ok.png", kit.text_button, (340, 110), words=Words("blocks.alive.pay"), fill=T.TEAL_DEEP,
          night=True, icon=Icon.PLAY),
    image("pasue/ico_alive_no.png", P.night_button, (80, 80), icon=Icon.CLOSE, color=T.NIGHT_TEXT),
    image("pasue/reputation1.png", P.night_button, (100, 100), icon=Icon.THUMBS_UP),
    image("pasue/reputation2.png", P.night_button, (100, 100), icon=Icon.STAR),
    image("guide/ico_hand.png", P.pointing_hand, (120, 150)),
]
for k in range(1, 5):
    ASSETS.append(image(f"common/ico_bg_star_{k}.png", P.spark, (14 + 6 * k, 14 + 6 * k), points=4 if k % 2 else 5))
for name, key in (("good", "blocks.good"), ("praise", "blocks.praise"), ("cool", "blocks.cool"),
                  ("smart", "blocks.smart")):
    path = "str/ico_cool_strl.png" if name == "cool" else f"str/ico_{name}_str.png"
    ASSETS.append(image(path, P.words, (320, 110), words=Words(key), color=T.NIGHT_GOLD, glow=True))

# The placement game's guide pages, opened from its pause dialog.
for n, key, fill, lit in ((1, "blocks.guide.drag", 0.3, None), (2, "blocks.guide.lines", 0.5, 4),
                          (3, "blocks.guide.props", 0.6, None)):
    ASSETS.append(image(f"guide_free/{n}.jpg", kit.guide_page, (720, 1280), words=Words(key),
                        scene=lambda doc, box, f=fill, r=lit: P.placement_scene(doc, box, f, r), ground=T.NIGHT,
                        color=T.NIGHT_TEXT, night=True))
ASSETS.append(image("guide_free/CloseNormal.jpg", P.night_button, (96, 96), icon=Icon.CLOSE))

ASSETS.append(Text("BlocksContent.xml", content.table, per_language=True))

# The hexagon game: cells of 78 by 90 (pointy-top, 45 from the centre to a corner), their dark shadows, the slanted
# sweeps, the bursts where a piece lands and where the delete prop breaks a cell.
HEX = (78, 90)
HEX_COLOURS = [T.JEWELS[i] for i in (4, 3, 2, 1, 0, 6, 7)]
ASSETS.append(image("hex/broadColor.png", P.hex_tile, HEX))
for c in range(1, 8):
    ASSETS.append(image(f"hex/{c}_Light.png", P.hex_tile, HEX, colour=HEX_COLOURS[c - 1]))
    ASSETS.append(image(f"hex/{c}_Dark.png", P.hex_tile, HEX, colour=HEX_COLOURS[c - 1], dark=True))
ASSETS += [
    image("hex/ico_clean_down.png", P.hex_sweep, (160, 160), angle=60),
    image("hex/ico_clean_up.png", P.hex_sweep, (160, 160), angle=-60),
    image("StartScene/CoinLayout.png", P.coin_pill, (220, 60)),
    image("main/ico_about.png", P.night_button, ROUND, icon=Icon.QUESTION),
    image("guide_hex/CloseNormal.png", P.night_button, (96, 96), icon=Icon.CLOSE),
]
for k in range(1, 6):
    ASSETS.append(image(f"animation/break/{k}.png", P.break_frame, (110, 110), k=k, n=5))
    ASSETS.append(image(f"animation/addAction/{k}.png", P.flash, (110, 110), k=k * 2, n=10))
for n, key, lit in ((1, "blocks.hex.drag", False), (2, "blocks.hex.lines", True), (3, "blocks.guide.props", False)):
    ASSETS.append(image(f"guide_hex/{n}.png", kit.guide_page, (720, 1280), words=Words(key),
                        scene=lambda doc, box, l=lit: P.hex_scene(doc, box, l), ground=T.NIGHT, color=T.NIGHT_TEXT,
                        night=True))

# The ranking scene: a tall dark panel, its heads, the rows and the name dialog.
ASSETS += [
    image("rank/ico_btn_back.png", P.night_button, ROUND, icon=Icon.BACK),
    image("rank/ico_rank_bg.png", P.night_panel, (660, 1080)),
    image("rank/ico_my_name_str.png", P.words, (200, 44), words=Words("blocks.rank.name"), color=T.NIGHT_GOLD),
    image("rank/ico_my_rank_str.png", P.words, (200, 44), words=Words("blocks.rank.rank"), color=T.NIGHT_GOLD),
    image("rank/ico_my_score_str.png", P.words, (200, 44), words=Words("blocks.rank.score"), color=T.NIGHT_GOLD),
    image("rank/ico_btn_modify_name.png", P.night_button, (80, 80), icon=Icon.PENCIL),
    image("rank/ico_rank.png", P.words, (140, 40), words=Words("blocks.rank.rank")),
    image("rank/ico_name.png", P.words, (140, 40), words=Words("blocks.rank.name")),
    image("rank/ico_score.png", P.words, (140, 40), words=Words("blocks.rank.score")),
    image("rank/ico_list_normal_bg.png", P.row_plate, (620, 72)),
    image("rank/ico_list_hight_bg.png", P.row_plate, (620, 72), lit=True),
    image("rank/ico_dialog_bg.png", P.night_panel, (560, 340)),
    image("rank/ico_modity_str.png", P.words, (200, 50), words=Words("blocks.rank.rename")),
    image("rank/ico_new_name_str.png", P.words, (150, 44), words=Words("blocks.rank.new")),
    image("rank/ico_input.png", P.row_plate, (316, 66)),
    image("rank/ico_btn_sure.png", kit.text_button, (200, 84), words=Words("blocks.sure"), fill=T.TEAL_DEEP, night=True),
    image("rank/ico_btn_cancel.png", kit.text_button, (200, 84), words=Words("blocks.cancel"), fill="#4A4F6E",
          night=True),
    image("rank/ico_cursor.png", P.cursor, (4, 40)),
]
for k, colour in ((1, T.NIGHT_GOLD), (2, "#C9D1E6"), (3, "#D9985A")):
    ASSETS.append(image(f"rank/ico_no_{k}.png", P.medal, (56, 56), colour=colour, number=str(k)))
