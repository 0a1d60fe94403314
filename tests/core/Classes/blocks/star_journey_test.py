#!/usr/bin/env python3
"""Plays the star game by touches against a loopback score server: a level continued on a board without a move ends
short of its target, the revive offer is closed, and the end dialog shows the share of players beaten that the server
answered. The revive offer has its strip under the panel unless the host's flags hold NO_SHAREURL."""
import os
import struct
import sys
import tempfile

from rank_journey_test import KEY, RANK_ONCE, SET_POINTS, Drive, ScoreServer, end_dialog, nodes, share_shown
import rank_journey_test

ADDRESS = "127.0.6.24"


def saved_game(path):
    """A saved board in which no two touching stars share a colour, as the record file frames it."""
    board = ",".join(str((col + row) % 2 + 1) for col in range(10) for row in range(10))
    payload = ('{"SavePositionPre":"","SavePosition":"%s","SaveScore":0,"SaveScorePre":0,"SaveHP":0,"SaveHPPre":0}'
               % board).encode()
    with open(path, "wb") as f:
        f.write(struct.pack("<I", len(payload)) + payload + b"over")


def strip_shown(drive_tool, folder, flags):
    config = os.path.join(folder, "flags.conf")
    with open(config, "w") as f:
        f.write("host.version_type = %s\n" % flags if flags else "")
    drive = Drive(drive_tool, os.path.join(folder, "flags-" + str(len(flags))), config)
    drive.order("open CPopAlive")
    drive.order("step 1.2")
    shown = any(n.get("name") == "ShareStrip" for n in nodes(drive.scene()))
    drive.order("quit")
    drive.process.wait(timeout=30)
    return shown


def main():
    drive_tool = sys.argv[1]
    rank_journey_test.ADDRESS = ADDRESS
    server = ScoreServer()
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        config = os.path.join(folder, "loopback.conf")
        with open(config, "w") as f:
            f.write("score_server = %s\nframe_key = 0x%08x\n" % (ADDRESS, KEY))
        data = os.path.join(folder, "data")
        os.makedirs(data)
        saved_game(os.path.join(data, "standard.data"))
        drive = Drive(drive_tool, data, config)
        drive.order("set starBestScore 5")  # a player who has scored before: no guide pages
        drive.order("set SaveLevel 1")
        drive.order("tap 360 447")  # the star game's button of the home screen
        drive.order("step 14")  # 100 stars left: no bonus, the sweep, then the offer slides in
        offer = next((n for n in nodes(drive.scene()) if n["class"] == "CPopAlive"), None)
        if not offer:
            failures.append("no revive offer after the missed target")
        else:
            close = next(n for n in nodes(offer) if n.get("image") == "pasue/ico_alive_no.png")
            x, y, w, h = close["box"]
            drive.order("tap %f %f" % (x + w / 2, y + h / 2))
        if not share_shown(drive, end_dialog):
            failures.append("the end dialog did not show 75 (commands seen: %s)" % server.commands)
        if drive.order("get SaveLevel")["value"] != 0:
            failures.append("the ended game is still saved to continue")
        drive.order("quit")
        drive.process.wait(timeout=30)
        if SET_POINTS not in server.commands or RANK_ONCE not in server.commands:
            failures.append("score and rank were not both asked for: %s" % server.commands)
        for flags, expected in (("", True), ("HIDDEN_MORE_GAME", True), ("HIDDEN_MORE_GAME NO_SHAREURL", False)):
            if strip_shown(drive_tool, folder, flags) != expected:
                failures.append("with the flags %r the strip under the revive offer is %s" %
                                (flags, "missing" if expected else "shown"))
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
