"""The circle shooters: the two frame animations the app caches at start, and the variant chooser."""

from hpassets.table import Words, image
import theme as T
from aa import pieces as P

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
