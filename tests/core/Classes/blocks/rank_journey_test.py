#!/usr/bin/env python3
"""Plays the hexagon game by touches to its end against a loopback score server: the end dialog shows the share of
players beaten that the server answered."""
import json
import os
import random
import struct
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support"))
from loopback import serve_framed  # noqa: E402

KEY = 0x5A17C0DE
ADDRESS = "127.0.6.21"
CREATE_USER, SET_POINTS, RANK_ONCE = 1, 3, 11
# Below, above and level with the score: 3 of 4 players beaten.
COUNTS = (10, 75, 15)


class ScoreServer:
    """Answers the score commands, each connection on a thread of its own, and keeps the command codes in order."""

    def __init__(self):
        self.lock = threading.Lock()
        self.seen = []
        serve_framed(ADDRESS, 6600, KEY, self.reply)

    @property
    def commands(self):
        with self.lock:
            return list(self.seen)

    def reply(self, body):
        command = struct.unpack_from("<i", body, 4)[0]
        with self.lock:
            self.seen.append(command)
        if command == CREATE_USER:
            payload = struct.pack("<i", 4242)
        elif command == RANK_ONCE:
            payload = struct.pack("<3i", *COUNTS)
        else:
            payload = b"\0"
        return bytes([0, 1, 0x01, 0x10]) + struct.pack("<iI", command, len(payload)) + payload


def nodes(node):
    if node.get("visible") is False:
        return
    yield node
    for child in node.get("children", []):
        yield from nodes(child)


class Drive:
    def __init__(self, drive, data, config):
        self.process = subprocess.Popen([drive, "--data", data, "--config", config, "--seed", "5"] + sys.argv[3:],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def order(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        assert answer.get("ok"), (line, answer)
        return answer

    def scene(self):
        return self.order("tree")["scene"]


# How long the end dialog may wait in real time for the server's rank. Commands go one by one, each on a connection
# of its own; on a loaded machine threads may wait seconds for their turn, and waiting longer weakens nothing.
RANK_WAIT_SECONDS = 60


def end_dialog(scene):
    return next((n for n in nodes(scene) if n["class"] == "CFreeOver"), None)


def share_shown(drive, end_dialog, expected="75"):
    """Whether the end dialog that `end_dialog(scene)` finds comes to show the share that the server answered."""
    deadline = time.monotonic() + RANK_WAIT_SECONDS
    while time.monotonic() < deadline:
        drive.order("wait 0.1")
        over = end_dialog(drive.scene())
        if over and expected in [n.get("text") for n in nodes(over)]:
            return True
    return False


def offered_and_free(scene):
    board = next(n for n in nodes(scene) if n["class"] == "CHexagonMap")
    free = [c["box"][:2] for c in board.get("children", []) if c["class"] == "CHexagon"
            and all(p.get("image") == "hex/broadColor.png" for p in c.get("children", []))]
    # A piece shows the class of its type (CHexagon_1, CHexgon_Bee_4_1, ...).
    return [n for n in nodes(scene) if n["class"].startswith(("CHexagon_", "CHexgon_"))], free


def drop(drive, piece, target):
    x, y = piece["box"][:2]
    drive.order("down 0 %f %f" % (x, y + 12))
    drive.order("move 0 %f %f" % (x, y + 20))
    lifted = min(offered_and_free(drive.scene())[0], key=lambda p: abs(p["box"][0] - x))
    first = next(c for c in lifted["children"] if c["class"] == "CHexagon")["box"]
    to = (x + target[0] - first[0], y + 20 + target[1] - first[1])
    drive.order("move 0 %f %f" % to)
    drive.order("up 0 %f %f" % to)
    drive.order("step 0.8")


def play_to_dead_end(drive):
    chance = random.Random(5)
    for _ in range(200):
        scene = drive.scene()
        if any(n["class"] in ("CFreeAlive", "CFreeOver") for n in nodes(scene)):
            return
        pieces, free = offered_and_free(scene)
        for piece in pieces:
            moved = False
            for target in chance.sample(free, len(free)):
                drop(drive, piece, target)
                after_pieces, after_free = offered_and_free(drive.scene())
                if len(after_pieces) != len(pieces) or after_free != free:
                    moved = True
                    break
            if moved:
                break
        else:
            drive.order("step 3.5")  # nothing fits: the offer follows the end picture


def main():
    drive_tool = sys.argv[1]
    server = ScoreServer()
    with tempfile.TemporaryDirectory() as folder:
        config = os.path.join(folder, "loopback.conf")
        with open(config, "w") as f:
            f.write("score_server = %s\nframe_key = 0x%08x\n" % (ADDRESS, KEY))
        drive = Drive(drive_tool, os.path.join(folder, "data"), config)
        drive.order("set hexmodeguide false")
        drive.order("tap 360 580")  # the hexagon button of the home screen
        drive.order("step 1.5")
        play_to_dead_end(drive)
        offer = next(n for n in nodes(drive.scene()) if n["class"] in ("CFreeAlive", "CFreeOver"))
        if offer["class"] == "CFreeAlive":
            close = next(n for n in nodes(offer) if n.get("image") == "pasue/ico_alive_no.png")
            x, y, w, h = close["box"]
            drive.order("tap %f %f" % (x + w / 2, y + h / 2))
        shown = share_shown(drive, end_dialog)
        if len(sys.argv) > 2:
            drive.order("step 1.5")
            drive.order("shot " + sys.argv[2])
        drive.order("quit")
        drive.process.wait(timeout=30)
    failures = []
    if not shown:
        failures.append("the end dialog did not show 75 (commands seen: %s)" % server.commands)
    return verdict(server, failures)


def verdict(server, failures):
    """Adds the server's side to the failures seen, prints them and gives the exit status."""
    if SET_POINTS not in server.commands or RANK_ONCE not in server.commands:
        failures.append("score and rank were not both asked for: %s" % server.commands)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
