"""The block games: tiles and bursts, the block-placement, hexagon and star screens, their shared dialogs, sounds
and layout files."""

from hpassets.svg import polygon, rrect
from hpassets.table import Sound, Text, Words, image
import kit
from kit import Icon
import theme as T
from blocks import content, layouts, pieces as P, sounds, sparks, star_guide

ROOT = "res-blocks"

# The placement board is 634 square with cells of 63; cells are anchored at their lower-left corner.
CELL = (63, 63)
ASSETS = [image("cell/0.png", P.empty_cell, CELL)]
for c in range(1, 7):
    ASSETS.append(image(f"cell/{c}.png", P.jewel, CELL, colour=T.JEWELS[[0, 1, 3, 4, 6, 2][c - 1]],
                        mark=P.MARKS[c - 1]))
# The flash where a piece lands, frames a to j, centred on the cell, and the bloom over a multi-line clear. The app
# preloads a to i and blooms 1 to 14 before it installs the search paths, so these lie at the resource root.
for i, letter in enumerate("abcdefghij"):
    ASSETS.append(image(f"cell/{letter}.png", P.flash, (96, 96), at_root=True, k=i + 1, n=10))
for k in range(1, 16):
    ASSETS.append(image(f"cell/flower{k}.png", P.bloom, (260, 260), at_root=True, k=k, n=15))

# The block-placement screen. The board (634 square) stands at x 43, y 350 with its cells from (2, 2); the score
# titles at x 120, y 1210 and 1140 with their numbers to the right; the coin counter at (560, 1210); the prop
# buttons at y 1070, x 90, 220 and 350; sound and pause at x 510 and 620, as large as the prop buttons beside them.

ROUND = (100, 100)
ASSETS += [
    image("common/ico_scene_bg.jpg", P.night_ground, (720, 1280)),
    image("main/ico_game_bg.png", P.board_frame, (634, 634)),
    image("main/ico_cell_bg.png", P.cell_grid, (634, 634)),
    image("StackGame/CTGhighscore.png", P.score_title, (150, 46), words=Words("blocks.best")),
    image("StackGame/CTGcurscore.png", P.score_title, (150, 46), words=Words("blocks.score")),
    image("common/number1.png", P.digit_strip, (170, 22), chars="0123456789", colour=T.NIGHT_TEXT),
    image("common/number2.png", P.digit_strip, (240, 34), chars="0123456789", colour=T.NIGHT_GOLD,
          outline=(T.NIGHT_DEEP, 4)),
    image("common/ico_glod.png", P.coin_counter, (210, 88)),
    image("common/ico_audio_on.png", P.night_button, ROUND, icon=Icon.SOUND_ON),
    image("common/ico_audio_off.png", P.night_button, ROUND, icon=Icon.SOUND_OFF, color="#8A93B8"),
    image("main/ico_stop.png", P.night_button, ROUND, icon=Icon.PAUSE),
    image("main/ico_reset_controller.png", P.night_button, ROUND, icon=Icon.REFRESH, color="#5FF0D2"),
    image("main/ico_del_cell.png", P.night_button, ROUND, icon=0xF068, color="#FF7FA0"),
    image("main/ico_add_cell.png", P.night_button, ROUND, icon=Icon.PLUS, color="#7CE38B"),
    image("main/ico_clean_row.png", P.sweep, (180, 77)),
    image("main/ico_clean_col.png", P.sweep, (77, 180), vertical=True),
    image("str/ico_good_str.png", P.praise, (360, 110), words=Words("blocks.good"), colour=T.JEWELS[4]),
    image("str/ico_praise_str.png", P.praise, (360, 110), words=Words("blocks.praise"), colour=T.JEWELS[3]),
    image("str/ico_cool_strl.png", P.praise, (360, 110), words=Words("blocks.cool"), colour=T.JEWELS[7]),
    image("str/ico_smart_str.png", P.praise, (400, 110), words=Words("blocks.smart"), colour=T.NIGHT_GOLD),
    image("gameover/ico_end.png", P.banner, (560, 150), words=Words("blocks.end")),
    image("guide/ico_hand.png", P.guide_hand, (120, 150)),
    # The first-play guide's sentence, over the dimmed score bar: its first step, then the two that clear lines.
    image("guide/ico_tip_1.png", P.guide_card, (640, 150), words=Words("blocks.guide.drag")),
    image("guide/ico_tip_2.png", P.guide_card, (640, 150), words=Words("blocks.guide.lines")),
]
for k, points in enumerate((4, 5, 4, 6), start=1):
    ASSETS.append(image(f"common/ico_bg_star_{k}.png", P.twinkle, (18 + 6 * k, 18 + 6 * k), points=points))
for k in range(1, 5):
    ASSETS.append(image(f"cell/add{k}.png", P.cell_effect, (63, 63), k=k, adding=True))
    ASSETS.append(image(f"cell/del{k}.png", P.cell_effect, (63, 63), k=k, adding=False))

# The shared block-game dialogs. Game over: score at y 370 on the panel, the players' share on the ribbon at y 200,
# coins right of x w / 2 + 20 at y 285, buttons at y 80 and x 90, 220, 360 and 500, the rate button under the panel.
# The ribbon is 500 wide, so that in Japanese its number (x 110 or 120) stands 60 or more in from its left end.
# Pause: title from (25, 270), buttons at y 135 and x 80, 210, 340 (the rank button at 470 stays hidden, so the panel
# ends where the row of three is centred). Props: the prop's picture and name in
# the top row, its words in the middle, coins at y h / 2 + 150, cancel and sure at a quarter and three quarters.
# Continue: title near the top, the close button in the top right corner, pay at h - 230, as far above the bottom.
# Game over: the panel is tall enough that the score stays clear of the title band.
ASSETS += [
    image("gameover/ico_bg.png", P.over_panel, (600, 520), words=Words("blocks.over")),
    image("gameover/defeat.png", P.ribbon, (500, 66), before=Words("blocks.beaten.before"),
          after=Words("blocks.beaten.after")),
    image("gameover/ico_video.png", P.night_button, (104, 104), icon=Icon.PLAY, color=T.JEWELS[0]),
    image("common/ico_replay.png", P.night_button, (104, 104), icon=Icon.REFRESH, color=T.JEWELS[3]),
    image("common/ico_home.png", P.night_button, (104, 104), icon=Icon.HOME, color=T.JEWELS[4]),
    image("common/ico_continue.png", P.night_button, (104, 104), icon=Icon.PLAY, color=T.NIGHT_GOLD),
    image("common/ico_rank.png", P.night_button, (104, 104), icon=Icon.TROPHY, color=T.NIGHT_GOLD),
    image("common/ico_share.png", P.share_reward, (104, 104)),
    image("common/ico_share1.png", P.share_reward, (104, 104), reward="+20"),
    image("pasue/reputation1.png", P.night_text_button, (220, 88), words=Words("blocks.rate.reward"),
          fill=T.JEWELS[0], icon=Icon.STAR),
    image("pasue/reputation2.png", P.night_text_button, (220, 88), words=Words("blocks.rate"), fill=T.JEWELS[0],
          icon=Icon.STAR),
    image("pasue/ico_pause_bg.png", P.night_panel, (420, 380)),
    # Anchored 25 in from the left of the block games' pause panel: as wide as the panel less twice that, its words
    # centred.
    image("pasue/ico_pause.png", P.title_words, (370, 70), words=Words("blocks.paused")),
    image("main/ico_dialogBg.png", P.night_panel, (600, 560)),
    image("main/ico_sure.png", P.night_text_button, (200, 88), words=Words("ok"), fill=T.JEWELS[3]),
    image("main/ico_cancel.png", P.night_text_button, (200, 88), words=Words("cancel"), fill="#8A93B8"),
    image("main/ico_gold.png", P.gold, (52, 52)),
    image("pasue/ico_alive_bg.png", P.night_panel, (560, 340)),
    image("pasue/alive_title.png", P.title_words, (420, 64), words=Words("blocks.alive")),
    image("pasue/ico_alive_no.png", P.night_button, (88, 88), icon=Icon.CLOSE, color="#8A93B8"),
    image("pasue/ico_alive_ok.png", P.night_text_button, (340, 100), words=Words("blocks.alive.pay"),
          fill=T.JEWELS[1], icon=0xF06B),
]

# The hexagon game: cells of radius 45 standing on a point, 77.94 apart; light pieces, dark shadows, empty sockets.
HEX = (78, 90)
HEX_COLOURS = [T.JEWELS[i] for i in (0, 1, 2, 3, 4, 6, 7)]
ASSETS.append(image("hex/broadColor.png", P.hex_tile, HEX))
for k in range(1, 8):
    ASSETS.append(image(f"hex/{k}_Light.png", P.hex_tile, HEX, colour=HEX_COLOURS[k - 1], mark=P.MARKS[k - 1]))
    ASSETS.append(image(f"hex/{k}_Dark.png", P.hex_tile, HEX, colour=HEX_COLOURS[k - 1], mark=P.MARKS[k - 1],
                        dark=True))
ASSETS += [
    image("hex/ico_clean_down.png", P.sweep, (77, 160), vertical=True),
    image("hex/ico_clean_up.png", P.sweep, (77, 160), vertical=True),
    image("StartScene/CoinLayout.png", P.coin_counter, (200, 64)),
    image("main/ico_about.png", P.night_button, (92, 92), icon=Icon.QUESTION),
]
for k in range(1, 6):
    ASSETS.append(image(f"animation/break/{k}.png", P.burst, (120, 120), k=k, n=5))
    ASSETS.append(image(f"animation/addAction/{k}.png", P.burst, (120, 120), k=6 - k, n=5, colour=T.JEWELS[3]))

# The star game: stars (drawn at 68 across by the code's scale), its praise and tip-bar words, its picture fonts
# (white, for the code's tint), the explosion and the flower that follows a big group.
STARS = (("b", (0, 185, 255), "ring"), ("g", (50, 190, 40), "triangle"), ("p", (175, 35, 255), "diamond"),
         ("r", (190, 20, 20), "dot"), ("y", (240, 220, 0), "square"))
for letter, rgb, mark in STARS:
    ASSETS.append(image(f"star_{letter}.png", P.star_tile, (100, 100), colour="#%02X%02X%02X" % rgb, mark=mark))
for name, words, colour in (("ico_superMan_str", "stars.superman", T.NIGHT_GOLD),
                            ("ico_miracle_str", "stars.miracle", T.JEWELS[7]),
                            ("ico_handsome_str", "stars.handsome", T.JEWELS[4]),
                            ("ico_soCool_str", "stars.socool", T.JEWELS[8]),
                            ("ico_amazing_str", "stars.amazing", T.JEWELS[1])):
    ASSETS.append(image(f"str/{name}.png", P.praise, (420, 110), words=Words(words), colour=colour))
# The tip lines are laid picture by picture, so words before a number stand at the end of their picture and words
# after one at its start.
for name, words, size, anchor in (("ico_check_str", "stars.check", (150, 44), "end"),
                                  ("ico_a_str", "stars.a", (170, 44), "middle"),
                                  ("ico_score_str", "stars.score", (110, 44), "start"),
                                  ("ico_surplus_str", "stars.surplus", (200, 44), "end"),
                                  ("ico_surplus_str2", "stars.surplus2", (130, 44), "start"),
                                  ("ico_reward_str", "stars.reward", (150, 44), "end"),
                                  ("ico_noBreak_str", "stars.nobreak", (440, 44), "middle")):
    ASSETS.append(image(f"str/{name}.png", P.line_words, size, words=Words(words), anchor=anchor))
ASSETS += [
    # The stamp rests centred at x 600, so it is at most 240 across to stay whole on the screen.
    image("str/ico_congratulations_str.png", P.banner, (236, 100), words=Words("stars.clear")),
    # Drawn at twice the size of its neighbours: the pill game shows it at half scale in its level panel and whole on
    # its level screen, and the star game halves its own scales.
    image("ico_level_str.png", P.line_words, (240, 80), words=Words("stars.level"), colour=T.NIGHT_GOLD, scale=2),
    image("ico_target_score_str.png", P.line_words, (120, 40), words=Words("stars.target"), colour=T.NIGHT_GOLD),
    image("ico_current_score_str.png", P.line_words, (120, 40), words=Words("stars.current"), colour=T.NIGHT_GOLD),
    image("str/addscore.png", P.glyph_strip, (280, 37), chars="0123456789", cell_height=37),
    image("number_curent_score.png", P.glyph_strip, (280, 41), chars="0123456789", cell_height=37,
          colour=T.NIGHT_GOLD),
    image("addscore_2.png", P.glyph_strip, (580, 88), chars="0123456789", cell_height=88,
          outline=(T.NIGHT_DEEP, 6)),
    image("img_baozha.png", P.burst, (100, 100), k=2, n=5, colour="#FF9A3C"),
]
for k in range(1, 9):
    ASSETS.append(image(f"animation/flower/{k}.png", P.bloom, (260, 260), k=k + 2, n=11))

# The star game's sparks: one burst per star colour, a white one, and the glitter of a level's sweep.
ASSETS.append(image("particles/spark_dot.png", sparks.spark_dot, (32, 32)))
for letter, rgb in sparks.STAR_RGB.items():
    ASSETS.append(Text(f"particles/spark_{letter}.plist", sparks.maker(rgb)))
ASSETS.append(Text("particles/spark.plist", sparks.maker((255, 255, 255))))
ASSETS.append(Text("particles/spark2.plist", sparks.maker((255, 214, 90), count=40, life=0.7, speed=180, size=30,
                                                           duration=0.3)))

# The star game's guide pages, shown at its first start and from its question button.
for n, key in ((1, "stars.guide.tap"), (2, "stars.guide.target"), (3, "stars.guide.items")):
    ASSETS.append(image(f"guide_clean/{n}.jpg", kit.guide_page, (720, 1280), words=Words(key),
                        scene=lambda doc, box, page=n: star_guide.star_scene(doc, box, page), ground=T.NIGHT,
                        color=T.NIGHT_TEXT, night=True))
ASSETS.append(image("guide_clean/CloseNormal.jpg", P.night_button, (96, 96), icon=Icon.CLOSE))

ASSETS += [
    Sound("sounds/tip.wav", sounds.tip),
    Sound("sounds/destroy.mp3", sounds.destroy),
    Sound("sounds/broken.mp3", sounds.broken),
    Sound("sounds/win.wav", sounds.win),
    Sound("sounds/stageclear.mp3", sounds.stage_clear),
    Sound("sounds/gameover.mp3", sounds.game_over),
]

# The star game's screen (its layout file and the pictures only it uses) and the five item buttons.
ASSETS += [
    Text("MainLayer.json", layouts.main_layer),
    image("star/hud_bar.png", P.hud_bar, (720, 240)),
    image("star/color_panel.png", P.night_panel, (500, 220)),
    image("star/level_banner.png", P.level_banner, (720, 280)),
    image("star/record_bg.png", P.night_panel, (580, 520)),
    image("star/read_title.png", P.title_words, (420, 60), words=Words("stars.read.title")),
    image("star/write_title.png", P.title_words, (420, 60), words=Words("stars.write.title")),
    image("star/btn_new.png", P.night_text_button, (320, 90), words=Words("stars.newgame"), fill=T.JEWELS[0],
          icon=Icon.REFRESH),
    image("star/btn_continue.png", P.night_text_button, (320, 90), words=Words("stars.continue"), fill=T.JEWELS[3],
          icon=Icon.PLAY),
    image("star/btn_records.png", P.night_text_button, (320, 90), words=Words("stars.records"), fill=T.JEWELS[5],
          icon=Icon.FOLDER),
    image("star/btn_share.png", P.night_text_button, (320, 90), words=Words("share"), fill=T.JEWELS[4],
          icon=Icon.SHARE),
    image("star/share_qzone.png", kit.badge, (110, 110), letters="QZ", fill=T.SUN_DEEP),
    image("star/share_moments.png", kit.badge, (110, 110), letters="MO", fill=T.TEAL_DEEP),
    image("star/share_weibo.png", kit.badge, (110, 110), letters="WB", fill=T.CORAL_DEEP),
]


def _rule(doc):
    """A thin rule that fades out at both ends, with a small star in its middle."""
    w, h = doc.width, doc.height
    line = doc.linear([(0, T.NIGHT_GOLD, 0), (0.5, T.NIGHT_GOLD, 0.7), (1, T.NIGHT_GOLD, 0)], x2=1, y2=0)
    doc.add(rrect(0, h / 2 - 1.5, w, 3, 1.5, fill=line))
    doc.add(polygon(kit.star(w / 2, h / 2, h / 2 - 1, 0.45), fill=T.NIGHT_GOLD))
    return doc


# The star game's revive offer: a rule under its panel, over the row of the rating button, and the share buttons
# that it builds hidden.
ASSETS += [
    image("pasue/share.png", _rule, (460, 26)),
    image("pasue/qqzone.png", kit.badge, (96, 96), letters="QZ", fill=T.SUN_DEEP),
    image("pasue/pengyou.png", kit.badge, (96, 96), letters="MO", fill=T.TEAL_DEEP),
    image("pasue/weibo.png", kit.badge, (96, 96), letters="WB", fill=T.CORAL_DEEP),
]
for name, icon, colour in (("lucky", Icon.GIFT, T.JEWELS[1]), ("magic", 0xF1FB, T.JEWELS[6]),
                           ("refresh", Icon.REFRESH, T.JEWELS[8]), ("undo", Icon.UNDO, T.JEWELS[4]),
                           ("break", 0xF0E3, T.JEWELS[0])):
    ASSETS.append(image(f"item_ico_{name}.png", P.night_button, (110, 110), icon=icon, color=colour))

# The star game's item dialog.
ASSETS += [
    Text("GameItemLayer.json", layouts.game_item_layer),
    image("star/item_bg.png", P.night_panel, (560, 640)),
    image("CashGift/CGLbtok.png", P.night_text_button, (220, 88), words=Words("use"), fill=T.JEWELS[3]),
    image("CashGift/CGLbtno.png", P.night_text_button, (220, 88), words=Words("cancel"), fill="#8A93B8"),
]

# The placement game's guide pages, opened from its pause dialog.
for n, key, fill, lit in ((1, "blocks.guide.drag", 0.3, None), (2, "blocks.guide.lines", 0.5, 4),
                          (3, "blocks.guide.props", 0.6, None)):
    ASSETS.append(image(f"guide_free/{n}.jpg", kit.guide_page, (720, 1280), words=Words(key),
                        scene=lambda doc, box, f=fill, r=lit, d=n == 1: P.placement_scene(doc, box, f, r, d),
                        ground=T.NIGHT,
                        color=T.NIGHT_TEXT, night=True))
ASSETS.append(image("guide_free/CloseNormal.jpg", P.night_button, (96, 96), icon=Icon.CLOSE))

ASSETS.append(Text("BlocksContent.xml", content.table, per_language=True))

# The online ranking: the back button at the top left; the panel from y 50 with the player's own lines at its top
# (labels right-aligned at x 256), the rename button at x 560, the column heads at top - 280 and the rows from y 800
# down in steps of 80; the rename dialog with its title and field label at x 100, the field 316 by 66 and its two
# buttons at top - 260.
ASSETS += [
    image("rank/ico_btn_back.png", P.night_button, (96, 96), icon=Icon.BACK),
    image("rank/ico_rank_bg.png", P.night_panel, (660, 1090)),
    image("rank/ico_btn_modify_name.png", P.rename_button, (120, 88), words=Words("blocks.rank.rename.short"),
          fill=T.JEWELS[5]),
    image("rank/ico_list_normal_bg.png", P.row_bar, (570, 72)),
    image("rank/ico_list_hight_bg.png", P.row_bar, (570, 72), mine=True),
    image("rank/ico_dialog_bg.png", P.night_panel, (540, 340)),
    # The dialog's title and field label stand at x 100 of a 540-wide card whose border runs 18 in: 144 wide, they
    # keep clear of it; the label's words lean towards the field beside it.
    image("rank/ico_modity_str.png", P.title_words, (144, 48), words=Words("blocks.rank.rename.short")),
    image("rank/ico_new_name_str.png", P.line_words, (144, 44), words=Words("blocks.rank.new"), anchor="end"),
    image("rank/ico_input.png", P.night_field, (316, 66)),
    image("rank/ico_cursor.png", kit.cursor, (4, 44)),
    image("rank/ico_btn_sure.png", P.night_text_button, (200, 88), words=Words("ok"), fill=T.JEWELS[3]),
    image("rank/ico_btn_cancel.png", P.night_text_button, (200, 88), words=Words("cancel"), fill="#8A93B8"),
]
for name, words in (("my_name", "blocks.rank.myname"), ("my_rank", "blocks.rank.myrank"),
                    ("my_score", "blocks.rank.myscore")):
    ASSETS.append(image(f"rank/ico_{name}_str.png", P.line_words, (220, 44), words=Words(words), anchor="end"))
for name, words in (("rank", "blocks.rank.rank"), ("name", "blocks.rank.name"), ("score", "blocks.rank.score")):
    ASSETS.append(image(f"rank/ico_{name}.png", P.line_words, (160, 44), words=Words(words), colour=T.NIGHT_GOLD))
for k in (1, 2, 3):
    ASSETS.append(image(f"rank/ico_no_{k}.png", P.medal, (56, 56), rank=k))

# The hexagon game's guide pages.
ASSETS.append(image("guide_hex/CloseNormal.png", P.night_button, (96, 96), icon=Icon.CLOSE))
for n, key, lit in ((1, "blocks.hex.drag", False), (2, "blocks.hex.lines", True), (3, "blocks.guide.props", False)):
    ASSETS.append(image(f"guide_hex/{n}.png", kit.guide_page, (720, 1280), words=Words(key),
                        scene=lambda doc, box, l=lit, d=n == 1: P.hex_scene(doc, box, l, d), ground=T.NIGHT,
                        color=T.NIGHT_TEXT,
                        night=True))
