"""The circle shooters: the two frame animations the app caches at start, the variant chooser, the pause menu and
the all-cleared and scan dialogs, the games' backdrop and sounds."""

from hpassets.table import Sound, Words, image
import kit
import theme as T
from kit import Icon
from aa import fill, pieces as P, screens as S, sounds

ROOT = "multiColorAA/aa"

ASSETS = []
for k in range(1, 5):
    ASSETS.append(image(f"Animation/Star_{k}.png", P.success_burst, (160, 160), k=k, n=4))
    ASSETS.append(image(f"AnimationHit/Hit_{k}.png", P.hit_ring, (96, 96), k=k, n=4))

# The variant chooser: a card at the middle of the screen, seven buttons in a column from 88 % of its height down in
# steps of 13 %, the close button at (w - 50, h - 60).

VARIANTS = (("Classic_N", "aa.classic", 0, 8, 1), ("A2_N", "aa.foursides", 2, 4, 2), ("ChuangZYX", "aa.dropin", 3, 6, 1),
            ("WanJGX", "aa.crossfire", 4, 12, 2), ("ZhengFXD", "aa.faceoff", 5, 2, 2), ("Crazy_N", "aa.crazy", 0, 16, 1),
            ("bb", "aa.rings", 6, 10, 3))
ASSETS += [
    image("StartScene/MsgFrame.png", P.frame, (600, 1000)),
    image("StartScene/SelectMsgClose.png", P.close, (88, 88), disc=64),
]
for name, words, colour, pins, rings in VARIANTS:
    ASSETS.append(image(f"StartScene/{name}.png", P.variant, (460, 112), words=Words(words), colour=T.BALLS[colour],
                        pins=pins, rings=rings))

# The pause menu: buttons centred in 200 by 200 cells that the code colours; the music-off mark over the music
# button. The all-cleared dialog: its words at two thirds of the height, two buttons at a third, 260 apart. The
# scan card at (360, 635) with its code in the middle and its close button on its top-right corner.
PAUSE = (("Home", "home", 0xF015), ("SelectHurdle", "aa.levels", 0xF00A), ("Continue", "stars.continue", 0xF04B),
         ("Audio", "aa.music", 0xF001), ("Share", "share", 0xF1E0), ("Help", "help", 0xF128))
for name, words, icon in PAUSE:
    ASSETS.append(image(f"PauseLayer/{name}.png", P.cell_icon, (160, 160), words=Words(words), icon=icon))
ASSETS += [
    image("PauseLayer/Close.png", P.off_mark, (90, 90)),
    # The card lies under the cells (600 by 400 from 40, 100 of the card) and the tiles over them.
    image("PauseLayer/Frame.png", P.pause_card, (680, 540), words=Words("aa.paused"), grid=(40, 100, 600, 400)),
    image("PauseLayer/Tiles.png", P.pause_tiles, (600, 400), cell=200, gutter=5, radius=26),
    # The dialog's shade is clear, so its card stands on the game: the headline in its upper part, the buttons at
    # its foot (a third of the screen up).
    image("CleanAllLayer/Frame.png", P.cleared_card, (640, 620)),
    image("CleanAllLayer/Wonderful.png", P.headline_plain, (600, 160), words=Words("aa.wonderful")),
    image("CleanAllLayer/Replay.png", P.flat_button, (240, 96), words=Words("aa.replay"), colour=T.BALLS[3]),
    image("CleanAllLayer/Cancel.png", P.flat_button, (240, 96), words=Words("cancel"), colour=T.BALLS[6]),
    image("StartScene/ScanQRCodeBg.png", P.scan_card, (440, 520), words=Words("aa.scan")),
    image("StartScene/ScanQRCodeClose.png", P.close, (88, 88), disc=64),
    image("ErWeiMa.png", kit.qr_code, (340, 340), text="https://example.org/hollow-pike"),
]

# The games' backdrop and sounds.
ASSETS += [
    image("All/GameBg.png", P.ground, (720, 1280)),
    Sound("Audio/shoot1.wav", sounds.shoot),
    Sound("Audio/click.mp3", sounds.click),
    Sound("Audio/fail.wav", sounds.fail),
    Sound("Audio/sucess.wav", sounds.success),
    Sound("Audio/backgroud.mp3", sounds.music, loop=True),
]

# The game screens, their dialogs, level select and guide pages.
# The ball colours of the game code, in its order; picture k + 1 goes with colour k.
BALL_COLOURS = ["#FFCC33", "#99CC33", "#3399CC", "#FF6666", "#666699", "#66CC99", "#CC3399"]
for k, colour in enumerate(BALL_COLOURS, start=1):
    ASSETS.append(image(f"Ball_{k}.png", S.ball, (40, 40), colour=colour))
    ASSETS.append(image(f"SmallCircle_{k}.png", S.disc_centre, (190, 190), colour=colour))
ASSETS += [
    image("SmallCircle_Gray.png", S.disc_centre, (190, 190), colour="#B8B8B8"),
    # Digits on balls: white with a dark outline.
    image("BallNumber.png", S.wide_digits, (150, 20), chars="0123456789", color=T.WHITE, outline=(T.INK, 3),
          stretch=1.1, height=1.0),
    image("CircleNumber.png", S.wide_digits, (450, 60), chars="0123456789", color=T.WHITE, outline=(T.INK, 5),
          stretch=1.15, height=0.98),
    image("All/Level.png", S.level_word, (120, 46), words=Words("aa.level"), anchor="end"),
    image("All/LevelNumbers.png", S.wide_digits, (350, 46), chars="0123456789", color=T.INK_SOFT, stretch=1.2,
          height=0.96),
    # The level buttons' numbers, as large as their cells allow.
    image("All/PassedNumbers.png", S.wide_digits, (260, 35), chars="0123456789", color=T.INK, stretch=1.15,
          height=0.96),
    image("All/UnPassedNumbers.png", S.wide_digits, (240, 32), chars="0123456789", color=T.INK_SOFT,
          stretch=1.15, height=0.96),
    image("Alive/WhiteNumber.png", S.wide_digits, (200, 30), chars="0123456789", color=T.WHITE, outline=(T.INK, 3),
          stretch=1.15, height=0.98),
    image("Alive/RedNumber.png", S.wide_digits, (200, 30), chars="0123456789", color=T.CORAL_DEEP, stretch=1.15,
          height=0.98),
    image("All/Home.png", kit.round_button, (88, 88), icon=Icon.HOME, color=T.BALLS[2]),
    image("All/SelectHurdle.png", kit.round_button, (88, 88), icon=Icon.TH_LARGE, color=T.BALLS[4]),
    image("All/MusicOpen.png", kit.round_button, (88, 88), icon=0xF001, color=T.BALLS[3]),
    image("All/MusicClose.png", kit.round_button, (88, 88), icon=0xF001, color="#B8B0A8"),
    image("All/SoundOpen.png", kit.round_button, (88, 88), icon=Icon.SOUND_ON, color=T.BALLS[1]),
    image("All/SoundClose.png", kit.round_button, (88, 88), icon=Icon.SOUND_OFF, color="#B8B0A8"),
    # The count of hearts stands on the heart, like a badge.
    image("All/AliveIcon.png", kit.round_button, (88, 88), icon=Icon.HEART, color=T.BALLS[0], glyph=48),
    image("All/Help.png", kit.round_button, (88, 88), icon=Icon.QUESTION, color=T.BALLS[5]),
    # Result dialogs
    image("Alive/SuccDecs.png", S.reward_card, (600, 196), today=Words("aa.reward.today"), next_in=Words("aa.reward.in"),
          levels=Words("aa.reward.levels"), gain=Words("aa.reward.gain")),
    image("Alive/aliveDecs.png", S.words_card, (560, 120), words=Words("aa.tip")),
    image("Alive/AliveBtn.png", kit.pill_button, (360, 110), words=Words("aa.revive"), icon=Icon.HEART,
          accent=T.BALLS[3], fill=T.SUN),
    # The white cross and number of the reward card sit on the heart, like a badge, with room for two digits.
    image("Alive/Xin.png", S.heart, (76, 68)),
    image("Alive/WhiteCha.png", S.cross, (18, 18), color=T.WHITE),
    image("Alive/RedCha.png", S.cross, (22, 22), color=T.CORAL_DEEP),
    image("Alive/DaoJuGuanBi.png", S.close_target, (88, 88), disc=60),
    # The message stands above the middle of its frame; hollow hearts fill the frame's foot below it.
    image("Alive/PropBox/DaoJuDiKuang.png", P.footed_card, (520, 240), foot=56),
    image("Alive/PropBox/DaoJuBuGou.png", S.words_card, (440, 130), words=Words("aa.noprops"), fill=T.PAPER,
          size=T.TYPE["small"] + 4, pad=(36, 14)),
    image("Alive/PropTip/Frame.png", S.card, (540, 340)),
    # Two lines of the tip leave air above and below them inside the card's edge.
    image("Alive/PropTip/TipDecs.png", S.words_card, (460, 110), words=Words("aa.tip"), fill=T.PAPER, size=25,
          pad=(44, 26)),
    image("Alive/PropTip/WoDe.png", S.level_word, (110, 40), words=Words("aa.mine")),
    # The OK button stands over the card's foot, at 82 from its bottom.
    image("Alive/RewardRead.png", fill.tip_card, (520, 320), words=Words("aa.tip"), button_height=124),
    image("Alive/RewardOk.png", kit.text_button, (200, 88), words=Words("ok")),
    image("OverScene/SuccessDecs.png", S.words_card, (480, 120), words=Words("aa.passed"), size=52),
    image("OverScene/FailedDecs.png", S.words_card, (480, 120), words=Words("aa.failed"), size=52),
    # Level select
    # Beside the update heart at (620, 1200), its point 54 short of the heart's middle: says what the heart offers.
    image("SelectHurdle/NewLevels.png", S.news_tag, (190, 56), words=Words("levels.badge")),
    image("SelectHurdle/AABack_N.png", kit.round_button, (88, 88), icon=Icon.BACK, color=T.BALLS[2]),
    image("SelectHurdle/Passed.png", S.level_box, (100, 100), state="open"),
    image("SelectHurdle/CurBox.png", S.level_box, (100, 100), state="current"),
    image("SelectHurdle/UnPassed.png", S.level_box, (100, 100), state="closed"),
    image("SelectHurdle/DarkDot.png", S.dot, (20, 20), lit=False),
    image("SelectHurdle/LightDot.png", S.dot, (20, 20), lit=True),
]
# The result bar: home, level select, next and replay, each with its pressed look.
for name, icon, colour in (("Home", Icon.HOME, T.BALLS[2]), ("Select", Icon.TH_LARGE, T.BALLS[4]),
                           ("Next", Icon.PLAY, T.BALLS[1]), ("Replay", Icon.REFRESH, T.BALLS[0]),
                           ("Share", Icon.SHARE, T.BALLS[5])):
    ASSETS.append(image(f"OverScene/{name}_N.png", kit.disc_button, (178, 182), icon=icon, fill=colour))
    ASSETS.append(image(f"OverScene/{name}_P.png", kit.disc_button, (178, 182), icon=icon,
                        fill=kit._darken(colour, 0.15)))
# The AA guide, two pages.
for n, key, shots in ((1, "aa.guide.shoot", 3), (2, "aa.guide.miss", 5)):
    ASSETS.append(image(f"guideAA/{n}.png", kit.guide_page, (720, 1280), words=Words(key),
                        scene=lambda doc, box, shots=shots: S.guide_scene(doc, box, shots)))
# The BB guide, two pages.
for n, key, hit in ((1, "aa.guide.rings", False), (2, "aa.guide.match", True)):
    ASSETS.append(image(f"GuideBB/{n}.jpg", kit.guide_page, (720, 1280), words=Words(key),
                        scene=lambda doc, box, hit=hit: S.rings_scene(doc, box, hit)))
# The filling game's guide, two pages.
ASSETS += fill.ASSETS
