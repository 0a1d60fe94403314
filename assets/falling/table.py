"""The falling-piece games: pills and viruses, the boards, the arrow buttons, the pause and choice dialogs of these
games and their guide pages. They share the block games' folder and pieces where those fit."""

from hpassets.table import Sound, Words, image
import kit
from kit import Icon
import theme as T
from blocks import pieces as B
from falling import pieces as P, sounds

ROOT = "res-blocks"

# Pill cells are 42 square on a pitch of 44; the board well is drawn 5 wider on each side than its 440 by 880 cells.
CELL = (42, 42)
ASSETS = []
for name, colour, mark in zip(("Red", "Green", "Blue"), P.PILL_COLOURS, P.MARKS):
    ASSETS += [
        image(f"PillGame/{name}Virus.png", P.virus, CELL, colour=colour, mark=mark),
        image(f"PillGame/{name}Virus2.png", P.virus, CELL, colour=colour, mark=mark, frame=2),
        image(f"PillGame/{name}HalfL.png", P.pill_half, CELL, colour=colour, side="left"),
        image(f"PillGame/{name}HalfR.png", P.pill_half, CELL, colour=colour, side="right"),
        image(f"PillGame/{name}Single.png", P.pill_half, CELL, colour=colour, side="single"),
    ]
ASSETS += [
    image("PillGame/Grid.png", P.column_well, (450, 890), cols=10, rows=20, pitch=44, inset=5),
    image("PillGame/DestroyStar.png", P.burst_star, (60, 60)),
    image("gameover/usedup.png", B.banner, (520, 150), words=Words("falling.usedup")),
    image("ico_remainder.png", B.line_words, (140, 40), words=Words("falling.pills"), colour=T.NIGHT_GOLD),
    image("number_level.png", B.glyph_strip, (560, 76), chars="0123456789", cell_height=76, colour=T.NIGHT_GOLD),
]

# The arrow buttons of the three games and their pause dialog: home, replay and continue over the layout choice. The
# dialog spans the screen so that the layout row, which starts at a quarter across less its caption, stays inside
# the rim.
ROUND = (120, 120)
ASSETS += [
    image("StackGame/CTGbtleft.png", P.arrow_button, ROUND, icon=Icon.CHEVRON_LEFT),
    image("StackGame/CTGright.png", P.arrow_button, ROUND, icon=Icon.CHEVRON_RIGHT),
    image("StackGame/CTGdown.png", P.arrow_button, ROUND, icon=0xF078, color=T.JEWELS[3]),
    image("StackGame/CTGrorate.png", P.arrow_button, ROUND, icon=Icon.REFRESH, color=T.JEWELS[4]),
    # One row shorter than the dialog's rows would need with the ranking button, which never shows.
    image("StackGame/CTGpausebg.png", B.night_panel, (720, 670)),
    image("StackGame/CTGpauseleft.png", P.layout_choice, (110, 90), left=True, right=False),
    image("StackGame/CTGpuaseright.png", P.layout_choice, (110, 90), left=False, right=True),
    image("StackGame/CTGpauseboth.png", P.layout_choice, (110, 90), left=True, right=True),
    image("StackGame/CTGchoose.png", P.tick, (44, 44)),
    image("StackGame/CTGpuasemode.png", B.line_words, (120, 40), words=Words("falling.layout"),
          colour=T.NIGHT_TEXT),
    # Tall enough that the upper button, set two thirds up, stands clear below the title band.
    image("StackGame/CTGChoosebg.png", B.night_panel, (560, 500), words=Words("falling.saved")),
    image("StackGame/CTGchcontinue.png", B.night_text_button, (340, 100), words=Words("falling.continue"),
          fill=T.JEWELS[3], icon=Icon.PLAY),
    image("StackGame/CTGchnew.png", B.night_text_button, (340, 100), words=Words("falling.new"), fill=T.JEWELS[0],
          icon=Icon.REFRESH),
]

# The pill game's guide pages, opened on the first game and by its help button.
for n, key, lit in ((1, "falling.guide.pill.steer", False), (2, "falling.guide.pill.lines", True)):
    ASSETS.append(image(f"guide_pill/{n}.jpg", kit.guide_page, (720, 1280), words=Words(key),
                        scene=lambda doc, box, lit=lit: P.pill_scene(doc, box, lit), ground=T.NIGHT,
                        color=T.NIGHT_TEXT, night=True))
ASSETS.append(image("guide_pill/CloseNormal.jpg", B.night_button, (96, 96), icon=Icon.CLOSE))

# The stacking game: its board of 10 by 20 cells 44 apart from (139, 159), inside a frame of 460 by 900 centred at
# (360, 600); captions and numbers beside it; the cells are the block games' own at 0.73 of their size.
ASSETS += [
    image("StackGame/CTGfm.png", P.board_rim, (460, 900)),
    image("StackGame/ico_fm_bg.png", P.column_well, (460, 900), cols=10, rows=20, pitch=44, inset=9),
    image("StackGame/CTGpause.png", B.night_button, (92, 92), icon=Icon.PAUSE),
    image("StackGame/numbersmap.png", kit.digit_strip, (170, 22), chars="0123456789", color=T.NIGHT_GOLD),
    image("StackGame/CTGline.png", B.line_words, (110, 40), words=Words("falling.lines"), colour=T.NIGHT_TEXT),
    image("StackGame/CTGspeed.png", B.line_words, (110, 40), words=Words("falling.level"), colour=T.NIGHT_TEXT),
    image("cell/10.png", P.ghost_cell, (63, 63)),
]

# The stacking game's guide pages, opened from its pause dialog's help.
for n, key, lit in ((1, "falling.guide.stack.steer", False), (2, "falling.guide.stack.rows", True)):
    ASSETS.append(image(f"guide_stack/{n}.jpg", kit.guide_page, (720, 1280), words=Words(key),
                        scene=lambda doc, box, lit=lit: P.stack_scene(doc, box, lit), ground=T.NIGHT,
                        color=T.NIGHT_TEXT, night=True))
ASSETS.append(image("guide_stack/CloseNormal.jpg", B.night_button, (96, 96), icon=Icon.CLOSE))

# The colour-blocks game: six columns of cells 76 apart, the lowest centred 179 up, on a well whose lower-left corner
# is 229 left of the middle and 140 up; the warning line marks how high the store has grown.
ASSETS += [
    image("common/FallSquareGrid.png", P.column_well, (458, 916), cols=6, rows=12, pitch=76, inset=1),
    image("common/WarningLine.png", P.warning_line, (458, 12)),
]
for n, key, lit in ((1, "falling.guide.fall.turn", False), (2, "falling.guide.fall.groups", True)):
    ASSETS.append(image(f"guide_fall/{n}.jpg", kit.guide_page, (720, 1280), words=Words(key),
                        scene=lambda doc, box, lit=lit: P.fall_scene(doc, box, lit), ground=T.NIGHT,
                        color=T.NIGHT_TEXT, night=True))
ASSETS.append(image("guide_fall/CloseNormal.jpg", B.night_button, (96, 96), icon=Icon.CLOSE))

# The slide of a block into a lower column.
ASSETS.append(Sound("sounds/select.mp3", sounds.slide))
