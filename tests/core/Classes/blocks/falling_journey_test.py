#!/usr/bin/env python3
"""Plays the three falling-piece games by their on-screen buttons alone: the guide, a move, a held button, the layout
changed in the pause dialog, the app sent to the background, a game played to its end dialog and replayed; the two
games that save come back where they were after a restart."""
import os
import subprocess
import sys
import tempfile

import rank_journey_test as journey


class Drive(journey.Drive):
    """The driver without a score server: these games' scores go nowhere here."""

    def __init__(self, drive, data):
        self.process = subprocess.Popen([drive, "--data", data, "--seed", "7"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)

    def nodes(self):
        return list(journey.nodes(self.scene()))

    def find(self, image=None, name=None):
        return next((n for n in self.nodes() if n.get("visible") and (image is None or n.get("image") == image)
                     and (name is None or n.get("name") == name)), None)

    def centre(self, node):
        x, y, w, h = node["box"]
        return x + w / 2, y + h / 2

    def tap(self, image=None, name=None):
        node = self.find(image, name)
        assert node, "no %s on screen" % (image or name)
        self.order("tap %f %f" % self.centre(node))

    def hold(self, image, seconds):
        at = self.centre(self.find(image))
        self.order("down 0 %f %f" % at)
        self.order("step %f" % seconds)
        self.order("up 0 %f %f" % at)

    def texts(self, name):
        return [n.get("text") for n in self.nodes() if n.get("name") == name and n.get("visible")]

    def quit(self):
        self.order("quit")
        self.process.wait(timeout=30)


LEFT, RIGHT, DOWN, TURN = ("StackGame/CTGbtleft.png", "StackGame/CTGright.png", "StackGame/CTGdown.png",
                           "StackGame/CTGrorate.png")
CONTINUE, REPLAY, HOME = "common/ico_continue.png", "common/ico_replay.png", "common/ico_home.png"
LAYOUT_LEFT = "StackGame/CTGpauseleft.png"
OVER = "gameover/ico_bg.png"
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def pill_cells(drive):
    return sorted(tuple(round(v) for v in n["box"][:2]) for n in drive.nodes()
                  if (n.get("image") or "").startswith("PillGame/") and "Virus" in n["image"])


def close_guide(drive):
    drive.order("tap 360 640")
    drive.order("step 0.5")
    drive.order("tap 360 640")
    drive.order("step 0.5")


def change_layout_to_left(drive, pause_button):
    drive.tap(pause_button)
    drive.order("step 0.3")
    drive.tap(LAYOUT_LEFT)
    drive.tap(CONTINUE)
    drive.order("step 0.3")
    # A new player starts with the buttons on both sides, the right one on the right; the left layout moves it.
    check(drive.centre(drive.find(RIGHT))[0] < 200, "%s: the layout chosen in the pause dialog moved no button"
          % pause_button)


def background_pauses(drive, game):
    drive.order("background")
    drive.order("step 0.2")
    drive.order("foreground")
    check(drive.find(CONTINUE) is not None, "%s: the background did not pause" % game)
    if drive.find(CONTINUE):
        drive.tap(CONTINUE)


def play_to_over(drive, game, turns):
    for _ in range(turns):
        if drive.find(OVER):
            break
        drive.hold(DOWN, 0.6)
        drive.order("step 1.2")
    drive.order("step 1.5")
    check(drive.find(OVER) is not None, "%s: never reached its end dialog" % game)
    drive.tap(REPLAY)
    drive.order("step 2.5")
    check(drive.find(OVER) is None, "%s: replay left the end dialog up" % game)


def pills(tool, data):
    drive = Drive(tool, data)
    drive.order("open CPillScene")
    drive.order("step 0.3")
    close_guide(drive)
    drive.order("step 0.2")
    # The pill in play and the next one wait side by side with it at the top: their halves' places.
    def top_halves():
        return [n["box"][0] for n in drive.nodes() if n.get("visible") and "Half" in (n.get("image") or "")
                and n["box"][1] > 1030]
    start = top_halves()
    drive.tap(RIGHT)
    check(round(max(top_halves()) - max(start)) == 44, "pills: a tap on right did not move the pill one column")
    drive.hold(LEFT, 0.5)
    check(min(top_halves()) < min(start), "pills: holding left did not carry the pill left")
    drive.hold(DOWN, 3)
    drive.order("step 1")
    check(drive.texts("RemainerDrugText") == ["19"], "pills: the next pill was not counted")
    change_layout_to_left(drive, "main/ico_stop.png")
    background_pauses(drive, "pills")
    viruses = pill_cells(drive)
    drive.quit()

    drive = Drive(tool, data)
    drive.order("open CPillScene")
    drive.order("step 0.3")
    check(pill_cells(drive) == viruses, "pills: the level in play did not come back after a restart")
    check(drive.texts("RemainerDrugText") == ["19"], "pills: the pills left did not come back")
    play_to_over(drive, "pills", 60)
    check(drive.texts("RemainerDrugText") == ["20"], "pills: replay did not start with 20 pills")
    drive.quit()


def colour_blocks(tool, data):
    drive = Drive(tool, data)
    drive.order("open CFallSquareScene")
    drive.order("step 0.3")
    close_guide(drive)
    row = lambda: [n["image"] for n in drive.nodes() if (n.get("image") or "").startswith("cell/")
                   and n.get("visible") and n["box"][1] > 950]
    before = row()
    drive.tap(LEFT)
    check(row() == before[1:] + before[:1], "colour blocks: turning left did not shift the row once")
    drive.hold(RIGHT, 20 / 60)
    drive.order("step 0.1")
    check(row() == before[-2:] + before[:-2], "colour blocks: a held turn did not repeat")
    change_layout_to_left(drive, "main/ico_stop.png")
    drive.order("background")
    drive.order("step 0.2")
    drive.order("foreground")
    check(drive.find(CONTINUE) is None, "colour blocks: the background paused the game")
    for _ in range(60):
        if drive.find(OVER):
            break
        drive.tap(name="0_" + DOWN)
        drive.order("step 1.5")
    drive.order("step 1.5")
    check(drive.find(OVER) is not None, "colour blocks: never reached its end dialog")
    drive.tap(REPLAY)
    drive.order("step 0.5")
    check(drive.find(OVER) is None and drive.texts("ScoreAtlasText")[-1] == "0",
          "colour blocks: replay did not start at 0")
    drive.quit()


def stacking(tool, data):
    drive = Drive(tool, data)
    drive.order("open CStackGameScene")
    drive.order("step 0.5")
    drive.tap(RIGHT)
    drive.hold(LEFT, 0.5)
    drive.tap(TURN)
    change_layout_to_left(drive, "StackGame/CTGpause.png")
    background_pauses(drive, "stacking")
    drive.tap("StackGame/CTGpause.png")
    drive.order("step 0.3")
    drive.tap(HOME)
    drive.order("step 0.5")
    drive.quit()

    # The dialogs staged over a game of their own leave the player's saved game as it was, also when the driver
    # quits with one still open.
    save = os.path.join(data, "CStackGame.dat")
    with open(save, "rb") as f:
        players = f.read()
    drive = Drive(tool, data)
    for dialog in ("CStackOver", "CStackChoose", "CStackPause"):
        drive.order("open " + dialog)
        drive.order("step 1")
        check(drive.find(name=dialog) is not None, "stacking: %s was not staged" % dialog)
    drive.quit()
    with open(save, "rb") as f:
        check(f.read() == players, "stacking: staging a dialog overwrote the saved game")

    drive = Drive(tool, data)
    drive.order("open CStackGameScene")
    drive.order("step 0.5")
    check(drive.find("StackGame/CTGchcontinue.png") is not None, "stacking: the saved game was not offered")
    drive.tap("StackGame/CTGchcontinue.png")
    play_to_over(drive, "stacking", 120)
    drive.quit()


def main():
    tool = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        for game in (pills, colour_blocks, stacking):
            game(tool, os.path.join(folder, game.__name__))
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
