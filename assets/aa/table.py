"""The circle shooters: the two frame animations the app caches at start, the variant chooser, the pause menu and
the all-cleared and scan dialogs, the games' backdrop and sounds."""

from hpassets.table import Sound, Words, image
import kit
import theme as T
from aa import pieces as P, sounds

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
    image("StartScene/SelectMsgClose.png", P.close, (72, 72)),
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
    image("CleanAllLayer/Wonderful.png", P.headline, (620, 200), words=Words("aa.wonderful")),
    image("CleanAllLayer/Replay.png", P.flat_button, (240, 96), words=Words("aa.replay"), colour=T.BALLS[3]),
    image("CleanAllLayer/Cancel.png", P.flat_button, (240, 96), words=Words("cancel"), colour=T.BALLS[6]),
    image("StartScene/ScanQRCodeBg.png", P.scan_card, (440, 520), words=Words("aa.scan")),
    image("StartScene/ScanQRCodeClose.png", P.close, (72, 72)),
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
