"""The home screen and the shared dialogs, and the sounds the app loads at start."""

from hpassets.table import Sound, Words, image
from kit import Icon
import kit
import theme as T
from shell import home
from shell import sounds

ROOT = "PublicRes"

# The game column stands at x 360, y 860 down to 300 in steps of 140: the main button is 124 high and the
# others 112, so each keeps clear of its neighbours. The video button at (100, 850) takes x 52 to 148, so the column
# starts right of it.
MAIN = (424, 136)
GAME = (424, 120)
# The bottom row stands at x 144, 288 and 432: 144 apart.
ROUND = (116, 116)

ASSETS = [
    image("draw_start/bg.png", home.background, (720, 1280), tagline=Words("home.tagline")),
    image("draw_start/start.png", home.main_button, MAIN, words=Words("home.colouring")),
    image("draw_start/drag.png", home.game_button, GAME, words=Words("home.blocks"), mark="blocks", accent=T.TEAL),
    image("draw_start/hex.png", home.game_button, GAME, words=Words("home.hexagon"), mark="hexagon", accent=T.LILAC),
    image("draw_start/clean.png", home.game_button, GAME, words=Words("home.stars"), mark="stars", accent=T.SUN),
    image("draw_start/aa.png", home.game_button, GAME, words=Words("home.circles"), mark="circles", accent=T.SKY),
    image("draw_start/share.png", kit.round_button, ROUND, icon=Icon.SHARE, color=T.TEAL),
    image("draw_start/feedback.png", kit.round_button, ROUND, icon=Icon.CHAT, color=T.LILAC),
    image("draw_start/set.png", kit.round_button, ROUND, icon=Icon.GEAR, color=T.CORAL),
    image("draw_start/ico_video.png", home.video_button, (108, 108), reward="+100"),
    image("ico_video.png", home.video_button, (108, 108), reward="+100"),
    image("ico_video_alive.png", home.video_button, (108, 108), reward=None),
    # Sits between the share and feedback buttons, so it is kept small.
    image("privacy_policy.png", kit.round_button, (64, 64), icon=Icon.SHIELD, color=T.TEAL_DEEP),
]

SOUNDS = [
    Sound("sound/s_move.wav", sounds.move),
    Sound("sound/s_clean_11.mp3", sounds.clean),
    Sound("sound/s_gameover.wav", sounds.game_over),
    Sound("sound/m_game_bg.mp3", sounds.music),
]
ASSETS += SOUNDS
