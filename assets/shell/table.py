"""The home screen and the shared dialogs, and the sounds the app loads at start."""

from hpassets.table import Sound, Words, image
from kit import Icon
import kit
import theme as T
from shell import home
from shell import dialogs, sounds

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
    # At (100, 850) beside the colouring button (x 148 to 572): at most 92 wide, so that the two never overlap.
    image("draw_start/ico_video.png", home.video_button, (92, 92), reward="+100"),
    image("ico_video.png", home.video_button, (108, 108), reward="+100"),
    image("ico_video_alive.png", home.video_button, (108, 108), reward=None),
    # The guide's close item when a caller names none.
    image("CloseNormal.png", kit.round_button, (96, 96), icon=Icon.CLOSE, color=T.CORAL_DEEP),
    # At (576, 100), right of the settings button at 432: as large as its neighbours in the bottom row.
    image("privacy_policy.png", kit.round_button, ROUND, icon=Icon.SHIELD, color=T.TEAL_DEEP),
    # The desktop window's icon, which the host sets before the app's search paths matter.
    image("icon/hollow-pike.png", home.app_icon, (256, 256), at_root=True),
]

# Preloaded by the application object before it installs the search paths, so they lie at the resource root.
SOUNDS = [
    Sound("sound/s_move.wav", sounds.move, at_root=True),
    Sound("sound/s_clean_11.mp3", sounds.clean, at_root=True),
    Sound("sound/s_gameover.wav", sounds.game_over, at_root=True),
    Sound("sound/m_game_bg.mp3", sounds.music, at_root=True, loop=True),
]
ASSETS += SOUNDS

# Dialog cards of the shell. The rate-to-unlock and rating cards stand at (360, 688) with their two buttons hanging
# under their bottom corners.
CARD = (560, 420)
# The two halves of a footed card's foot, buttons in them: together as wide as the card.
HANG = (280, 130)
for folder, words in (("comment", "unlock.game"), ("comment2", "unlock.picture")):
    ASSETS += [
        image(f"{folder}/bg.png", dialogs.prompt_card, CARD, words=Words(words), art="lock", footed=True),
        image(f"{folder}/yes.png", dialogs.card_foot, HANG, words=Words("rate"), fill=T.CORAL_DEEP, icon=Icon.STAR,
              side="right"),
        image(f"{folder}/no.png", dialogs.card_foot, HANG, words=Words("later"), fill=T.INK_SOFT, side="left"),
    ]
ASSETS += [
    image("gameover_comment/bg.png", dialogs.prompt_card, CARD, words=Words("rating.reward"), art="stars",
          footed=True),
    image("gameover_comment/bg2.png", dialogs.prompt_card, CARD, words=Words("rating.plain"), art="stars",
          footed=True),
    image("gameover_comment/yes.png", dialogs.card_foot, HANG, words=Words("rate"), fill=T.CORAL_DEEP, icon=Icon.STAR,
          side="right"),
    image("gameover_comment/no.png", dialogs.card_foot, HANG, words=Words("later"), fill=T.INK_SOFT, side="left"),
    # The highlight tip's shade: the hole is cut from the same texture, so it is as large as the screen.
    image("guide/bantouming.png", kit.shade, (720, 1280), opacity=0.62),
    # The input box: the title stands at (w / 2, h - 86), the field's frame from y h - 260, the buttons at y 100 and
    # x w / 3, 2w / 3. At 460 high the field stands as far below the title as above the buttons.
    image("InputBox/bg.png", kit.panel, (560, 460)),
    image("InputBox/CFRbg1.png", kit.heading, (440, 64), words=Words("input.title"), icon=Icon.PENCIL),
    image("InputBox/CFRbg2.png", kit.field, (460, 84)),
    image("InputBox/CFRbtok.png", kit.text_button, (170, 88), words=Words("ok"), fill=T.TEAL_DEEP),
    image("InputBox/CFRbtno.png", kit.text_button, (170, 88), words=Words("cancel"), fill=T.INK_SOFT),
    image("NewTTF/cursor.png", kit.cursor, (6, 46)),
    # The popup's message is a label at two thirds of its height.
    # A slim band: the message stands large just below it, at two thirds of the height.
    image("ShowInputInfo/SIIbg.png", dialogs.titled_panel, (560, 380), words=Words("info.title"), band=64),
    image("ShowInputInfo/SIIrt.png", kit.text_button, (220, 88), words=Words("ok"), fill=T.TEAL_DEEP),
    # The update prompt: its message is a label 500 by 380 at the card's middle, 30 up.
    image("update_info/bg.png", dialogs.titled_panel, (580, 560), words=Words("update.app"), icon=Icon.REFRESH),
    image("update_info/no.png", kit.round_button, (88, 88), icon=Icon.CLOSE, color=T.INK_SOFT),
    image("update_info/yes.png", kit.text_button, (280, 96), words=Words("update"), fill=T.CORAL_DEEP,
          icon=Icon.DOWNLOAD),
    # The level-pack dialog: title at (w / 2, h - 140), buttons at y 140, x w / 4 + 20 and 3w / 4 - 20; the
    # spinner and the result in the middle, below the band. The card starts 70 below the picture's top, so that a
    # header band of 140 is centred on the title's line; the spinner (250 to 370 from the top) clears the band and
    # the buttons (430 to 530), and the card's foot lies as far below the buttons as the band's top above the title.
    image("update_levels/bg.png", dialogs.lowered_panel, (600, 620), top=70, band=140),
    image("update_levels/title.png", kit.heading, (520, 76), words=Words("levels.title"), icon=Icon.GIFT),
    image("update_levels/now.png", kit.text_button, (240, 96), words=Words("now"), fill=T.CORAL_DEEP),
    image("update_levels/later.png", kit.text_button, (240, 96), words=Words("later"), fill=T.INK_SOFT),
    # What the dialog offers, in the field between the band and the buttons (design y 188 to 410), centred at 300;
    # it gives way to the spinner and the result.
    image("update_levels/news.png", dialogs.level_news, (520, 196), words=Words("levels.news")),
    image("update_levels/process.png", dialogs.spinner, (112, 112)),
    image("update_levels/success.png", dialogs.result_chip, (300, 96), words=Words("levels.success"), good=True),
    image("update_levels/fail.png", dialogs.result_chip, (300, 96), words=Words("levels.fail"), good=False),
    # The follow page: return at (80, 1200), coin at (360, 920), name at (360, 740), copy at (360, 660), QR at
    # (360, 300).
    image("com_weixin/bg.png", dialogs.follow_page, (720, 1280), heading=Words("follow.title"),
          body=Words("follow.body"), scan=Words("follow.scan")),
    image("com_weixin/return.png", kit.round_button, (100, 100), icon=Icon.BACK, color=T.TEAL_DEEP),
    image("com_weixin/coin.png", dialogs.coin, (180, 180)),
    image("com_weixin/copy.png", kit.text_button, (300, 92), words=Words("copy"), fill=T.TEAL_DEEP, icon=Icon.COPY),
    image("com_weixin/weixin.png", kit.qr_code, (360, 360), text="https://example.org/follow/marrowfen"),
]
