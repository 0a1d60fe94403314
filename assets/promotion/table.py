"""The coin games: the chooser, the lucky dial, the slot machine and their won-coins card."""

from hpassets.table import Text, Words, image
from kit import Icon
import kit
import theme as T
from promotion import coins as C, ranking as R

ROOT = "PublicRes"

DIAL_VALUES = {1: 1, 2: 5, 3: 10, 4: 20, 5: 50}
BACK = (96, 96)
# Start buttons stand at (360, 340) on the dial and (360, 420) on the machine; their hint line 70 above.
START = (360, 110)
HINT = (540, 64)

ASSETS = [
    image("Background.jpg", C.backdrop, (720, 1280)),
    # The frame, centred at 640, holds the game cards from 250 to 990 up; the rule between them stands at 620 up.
    image("ChooseGift/CCGfm.png", C.chooser_frame, (620, 900), divider_y=470),
    image("ChooseGift/ico_chooseGif_str.png", kit.heading, (460, 84), words=Words("coins.choose"), icon=Icon.GIFT),
    image("ChooseGift/CCGrt.png", kit.round_button, BACK, icon=Icon.BACK, color=T.TEAL_DEEP),
    # The dial's card at (360, 860), the machine's at (360, 380).
    image("ChooseGift/CCGld.png", C.game_card, (540, 260), words=Words("coins.dial"), game="dial"),
    image("ChooseGift/CCGtm.png", C.game_card, (540, 260), words=Words("coins.machine"), game="machine"),

    image("LuckyDial/CLDbg.jpg", C.backdrop, (720, 1280)),
    image("LuckyDial/ico_description.png", C.words_only, (680, 150), words=Words("coins.dial.rules"),
          color=T.INK_SOFT, size=30),
    # The board stands at (360, 870): its cells from 152 to 568 across and 574 to 988 up, its title at 682 up.
    image("LuckyDial/CLDfm.png", C.dial_board, (600, 760)),
    image("LuckyDial/ico_wheel_str.png", kit.heading, (420, 80), words=Words("coins.dial"), icon=Icon.STAR),
    image("LuckyDial/CLDselfm.png", C.selection, (136, 136)),
    image("LuckyDial/CLDctb.png", C.counter, (240, 70)),
    image("LuckyDial/CLDrt.png", kit.round_button, BACK, icon=Icon.BACK, color=T.TEAL_DEEP),
    image("LuckyDial/CLDlb.png", kit.digit_strip, (170, 22), chars="0123456789", color=T.INK),
    image("LuckyDial/showinfo1.png", kit.text_button, START, words=Words("coins.spin.free"), fill=T.TEAL_DEEP,
          icon=Icon.PLAY),
    image("LuckyDial/showinfo1sel.png", kit.text_button, START, words=Words("coins.stop"), fill=T.CORAL_DEEP),
    image("LuckyDial/showinfo2.png", kit.text_button, START, words=Words("coins.spin.paid"), fill=T.TEAL_DEEP,
          icon=Icon.PLAY),
    image("LuckyDial/showinfo2sel.png", kit.text_button, START, words=Words("coins.stop"), fill=T.CORAL_DEEP),
    image("LuckyDial/showinfo3.png", kit.text_button, START, words=Words("coins.short"), fill=T.INK_SOFT),
    image("LuckyDial/showinfo4.png", kit.text_button, START, words=Words("coins.tomorrow"), fill=T.INK_SOFT),

    image("TigerMachine/ico_description.png", C.words_only, (680, 150), words=Words("coins.machine.rules"),
          color=T.INK_SOFT, size=30),
    # The machine stands at (360, 810): its windows at 163, 316 and 469 across, 540 to 900 up.
    image("TigerMachine/CTMfm.png", C.machine, (600, 860)),
    image("TigerMachine/ico_machine_str.png", kit.heading, (420, 80), words=Words("coins.machine"),
          icon=Icon.STAR),
    image("TigerMachine/CTMcbg.png", C.reel, (140, 360)),
    image("TigerMachine/CTMbt1.png", C.lever, (80, 300)),
    image("TigerMachine/CTMbt2.png", C.lever, (80, 300), pressed=True),
    image("TigerMachine/CTMctb.png", C.counter, (240, 70)),
    image("TigerMachine/CTMrt.png", kit.round_button, BACK, icon=Icon.BACK, color=T.TEAL_DEEP),
    image("TigerMachine/CTMlb.png", kit.digit_strip, (170, 22), chars="0123456789", color=T.INK),

    # The card stands at (360, 730); the amount right of the title, the close button on its bottom edge.
    image("CoinShowResult/CCSRbg.png", C.prize_card, (560, 400)),
    image("CoinShowResult/CCSRbgTiger.png", C.prize_card, (560, 400), machine=True),
    image("CoinShowResult/ico_ongratulation.png", C.words_only, (440, 64), words=Words("coins.won.hail"),
          color=T.INK),
    # The title is centred on its right edge's middle; its words stand in the top band, level with the amount,
    # which rises from its foot.
    image("CoinShowResult/ico_get_str.png", C.words_only, (300, 140), words=Words("coins.won"), color=T.INK_SOFT,
          lines=1, band=64),
    image("CoinShowResult/ico_get_tiger_str.png", C.words_only, (300, 140), words=Words("coins.won"),
          color=T.INK_SOFT, lines=1, band=64),
    # Its middle lies under the card's foot: the button hangs on a tab of the card.
    image("CoinShowResult/CCSRrt.png", C.tab_button, (320, 150), words=Words("ok"), fill=T.TEAL_DEEP,
          icon=Icon.CHECK),
    image("CoinShowResult/CCSRlb.png", kit.digit_strip, (170, 22), chars="0123456789", color=T.WHITE),
]

for n, value in DIAL_VALUES.items():
    ASSETS += [
        image(f"LuckyDial/coin{n}.png", C.coin, (124, 124), value=value),
        image(f"LuckyDial/coin{n}nor.png", C.coin, (124, 124), value=value, lit=False),
        image(f"TigerMachine/coin{n}.png", C.coin, (124, 124), value=value),
    ]

HINTS = {
    "LuckyDial": ["coins.free.3", "coins.free.2", "coins.free.1", "coins.dial.price", "coins.dial.short",
                  "coins.none"],
    "TigerMachine": ["coins.machine.free", "coins.machine.price", "coins.machine.short", "coins.none"],
}
for folder, keys in HINTS.items():
    for n, key in enumerate(keys, 1):
        ASSETS.append(image(f"{folder}/coininfo{n}.png", C.line, HINT, words=Words(key)))

# The recommended apps: the title and back button at 11/12 of the height, rows of 207 below, the download button
# at the row's right, a rule at its foot.
ASSETS += [
    image("MoreExciting/Bg.jpg", C.apps_backdrop, (720, 1280)),
    image("MoreExciting/Title.png", kit.heading, (420, 84), words=Words("apps.title"), icon=Icon.THUMBS_UP),
    image("MoreExciting/Back.png", kit.round_button, BACK, icon=Icon.BACK, color=T.TEAL_DEEP),
    image("MoreExciting/DownLoad.png", kit.text_button, (150, 72), words=Words("apps.get"), fill=T.CORAL_DEEP),
    image("MoreExciting/Line.png", C.separator, (680, 4)),
]

# The invite page: its card is 680 by 1100 with the id at 818 up, the first row of share buttons at 718, the share
# count at 553, the second row at 295 and the coins to claim at 103; the claim button at (590, 103).
# A round button with the service's name under it.
SHARE_BUTTON = (112, 150)
ASSETS += [
    image("Back.png", kit.round_button, BACK, icon=Icon.BACK, color=T.TEAL_DEEP),
    image("ShareScene/Bg.jpg", C.backdrop, (720, 1280)),
    image("ShareScene/Frame.png", C.invite_frame, (704, 1124)),
    image("ShareScene/FrameBox.png", C.invite_box, (680, 1100), heading=Words("invite.title"),
          id_caption=Words("invite.id"), shared=Words("invite.shared"), more=Words("invite.more"),
          coins=Words("invite.coins")),
    image("ShareScene/Numbers.png", kit.digit_strip, (190, 26), chars="0123456789", color=T.CORAL_DEEP),
    image("ShareScene/Coin.png", C.coin, (48, 48), value=""),
    # Inside its row, and tall enough for a fingertip.
    image("ShareScene/GainCoin.png", kit.text_button, (144, 96), words=Words("invite.claim"), fill=T.CORAL_DEEP),
    image("ShareScene/WeiXin.png", C.named_round_button, SHARE_BUTTON, icon=Icon.CHAT, color=T.LEAF_DEEP,
          words=Words("invite.wechat")),
    image("ShareScene/QQ.png", C.named_round_button, SHARE_BUTTON, icon=Icon.USER, color=T.SKY_DEEP,
          words=Words("invite.qq")),
    image("ShareScene/FriendsCircle.png", C.named_round_button, SHARE_BUTTON, icon=Icon.STAR, color=T.LEAF_DEEP,
          words=Words("invite.moments")),
    image("ShareScene/QQZone.png", C.named_round_button, SHARE_BUTTON, icon=Icon.CLOUD, color=T.SUN_DEEP,
          words=Words("invite.qzone")),
    image("ShareScene/SinaMicroBlog.png", C.named_round_button, SHARE_BUTTON, icon=Icon.SHARE, color=T.CORAL_DEEP,
          words=Words("invite.weibo")),
]

# The earn-coins page: title and back button 110 below the top, the ways to earn from 265 below the top, one under
# the other; a done way turns pale and carries the check mark at 8/10 of its width.
WAY = (560, 140)
ASSETS += [
    image("GainCoinScene/Title.png", kit.heading, (420, 84), words=Words("earn.title"), icon=Icon.GIFT),
    image("GainCoinScene/Share.png", C.way_button, WAY, words=Words("earn.invite"), icon=Icon.SHARE,
          accent=T.TEAL),
    image("GainCoinScene/LuckDraw.png", C.way_button, WAY, words=Words("earn.draw"), icon=Icon.GIFT,
          accent=T.SUN_DEEP),
    image("GainCoinScene/Finish.png", kit.badge, (64, 64), letters="✓", fill=T.LEAF_DEEP),
    # The referrer's box asks for an id, not a name; the rest of it is the shared input box.
    image("InputBox/CFRbg1Referrer.png", kit.heading, (440, 64), words=Words("earn.referrer.title"), icon=Icon.USER),
]
for name, key, icon in (("Praise", "earn.rate", Icon.THUMBS_UP), ("Name", "earn.name", Icon.PENCIL),
                        ("Commend", "earn.referrer", Icon.USER)):
    ASSETS += [
        image(f"GainCoinScene/{name}.png", C.way_button, WAY, words=Words(key), icon=icon),
        image(f"GainCoinScene/{name}Dark.png", C.way_button, WAY, words=Words(key), icon=icon, done=True),
    ]

# The common ranking page and the friend-room invitation dialogs (their layout files describe where things stand).
ASSETS += [
    Text("ComRankScene.json", R.rank_layout),
    image("ranking/ico_bg.png", C.backdrop, (720, 1280)),
    image("ranking/ico_title.png", kit.heading, (420, 84), words=Words("ranking.title"), icon=Icon.STAR),
    image("ranking/ico_btn_back.png", kit.round_button, BACK, icon=Icon.BACK, color=T.TEAL_DEEP),
    image("ranking/ico_str_bg.png", kit.panel, (660, 190), fill=T.CARD),
    image("ranking/ico_my_name_str.png", R.caption, (180, 44), words=Words("blocks.rank.myname")),
    image("ranking/ico_my_rank_str.png", R.caption, (180, 44), words=Words("blocks.rank.myrank")),
    image("ranking/ico_my_score_str.png", R.caption, (180, 44), words=Words("blocks.rank.myscore")),
    image("ranking/ico_btn_modify_name.png", kit.text_button, (184, 88), words=Words("ranking.rename"),
          fill=T.CORAL_DEEP, icon=Icon.PENCIL),
    image("ranking/ico_list_item_bg.png", R.row, R.ROW),
    image("ranking/ico_list_myItem_bg.png", R.row, R.ROW, mine=True),
    image("ranking/ico_number_rank.png", kit.digit_strip, (300, 37), chars="0123456789", color=T.WHITE),
    image("ranking/ico_dialog_bg.png", kit.panel, (560, 340), band=70),
    image("ranking/ico_new_name_str.png", C.words_only, (420, 56), words=Words("ranking.new"), lines=1),
    image("ranking/ico_input.png", kit.field, (480, 84)),
    image("ranking/ico_cursor.png", kit.cursor, (4, 44)),
    image("ranking/ico_btn_sure.png", kit.text_button, (200, 80), words=Words("ok"), fill=T.TEAL_DEEP,
          icon=Icon.CHECK),
    image("ranking/ico_btn_cancel.png", kit.text_button, (200, 80), words=Words("cancel"), fill=T.INK_SOFT),
]
ASSETS += [image(f"ranking/ico_no_{k}.png", R.medal, (56, 56), rank=k) for k in (1, 2, 3)]

ASSETS += [
    Text("KRUShareFirstLayer.json", R.first_share_layout),
    Text("KRUShareSecondLayer.json", R.second_share_layout),
    # The first dialog's invitation runs to four lines with its link: its box is tall enough for them, under a
    # slimmer title strip.
    image("KRUShare/ico_first_bg.png", R.share_sheet, (720, 560), bubble=(360, 350), bubble_height=166, strip=86),
    # The second dialog's card: the invitation at (330, 212) in a box clear of the rule 155 above the foot.
    image("KRUShare/ico_second_bg.png", R.copy_sheet, (660, 560), bubble=(330, 212), bubble_height=100, rule=155),
    image("KRUShare/ico_title.png", C.words_only, (560, 70), words=Words("room.title"), lines=1),
    image("KRUShare/ico_copied.png", C.words_only, (560, 70), words=Words("room.copied"), lines=1),
    image("KRUShare/btn_weixin.png", kit.pill_button, (240, 96), words=Words("room.wechat"), icon=Icon.CHAT,
          accent=T.LEAF_DEEP),
    image("KRUShare/btn_QQ.png", kit.pill_button, (240, 96), words=Words("room.qq"), icon=Icon.USER,
          accent=T.SKY_DEEP),
    image("KRUShare/btn_noSharing.png", kit.text_button, (240, 88), words=Words("room.not"), fill=T.INK_SOFT),
    image("KRUShare/btn_paste.png", kit.text_button, (240, 88), words=Words("room.paste"), fill=T.TEAL_DEEP,
          icon=Icon.SHARE),
]
