#!/usr/bin/env python3
"""Plays the hexagon game by touches to its end against a loopback score server: the end dialog shows the share of
players beaten that the server answered."""
import json
import os
import random
import socket
import struct
import subprocess
import sys
import tempfile
import threading

KEY = 0x5A17C0DE
ADDRESS = "127.0.6.21"
CREATE_USER, SET_POINTS, RANK_ONCE = 1, 3, 11
# Below, above and level with the score: 3 of 4 players beaten.
COUNTS = (10, 75, 15)


def scramble(data, descramble=False):
    whole = len(data) - len(data) % 4
    out = bytearray(data)
    for i in range(len(out)):
        key_byte = (KEY >> (8 * (i % 4))) & 0xFF
        if descramble:
            out[i] = ~out[i] & 0xFF
            if i < whole:
                out[i] ^= key_byte
        else:
            if i < whole:
                out[i] ^= key_byte
            out[i] = ~out[i] & 0xFF
    return bytes(out)


def read_exactly(connection, n):
    data = b""
    while len(data) < n:
        chunk = connection.recv(n - len(data))
        if not chunk:
            raise EOFError
        data += chunk
    return data


class ScoreServer:
    def __init__(self):
        self.commands = []
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind((ADDRESS, 6600))
        self.listener.listen(8)
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            connection, _ = self.listener.accept()
            with connection:
                try:
                    length = struct.unpack("<I", read_exactly(connection, 4))[0]
                    body = scramble(read_exactly(connection, length), descramble=True)
                except EOFError:
                    continue
                command = struct.unpack_from("<i", body, 4)[0]
                self.commands.append(command)
                if command == CREATE_USER:
                    payload = struct.pack("<i", 4242)
                elif command == RANK_ONCE:
                    payload = struct.pack("<3i", *COUNTS)
                else:
                    payload = b"\0"
                reply = bytes([0, 1, 0x01, 0x10]) + struct.pack("<iI", command, len(payload)) + payload
                connection.sendall(struct.pack("<I", len(reply)) + scramble(reply))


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


def offered_and_free(scene):
    board = next(n for n in nodes(scene) if n["class"] == "CHexagonMap")
    free = [c["box"][:2] for c in board.get("children", []) if c["class"] == "CHexagon"
            and all(p.get("image") == "hex/broadColor.png" for p in c.get("children", []))]
    return [n for n in nodes(scene) if n["class"] == "CHexagonGroup"], free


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
        shown = None
        for _ in range(50):
            drive.order("wait 0.1")
            over = next((n for n in nodes(drive.scene()) if n["class"] == "CFreeOver"), None)
            texts = [n.get("text") for n in nodes(over)] if over else []
            if "75" in texts:
                shown = "75"
                break
        if len(sys.argv) > 2:
            drive.order("step 1.5")
            drive.order("shot " + sys.argv[2])
        drive.order("quit")
        drive.process.wait(timeout=30)
    failures = []
    if shown != "75":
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
