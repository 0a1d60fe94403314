#!/usr/bin/env python3
"""Loopback servers for trying the promotion pages by hand or from a script: the app-list service on TCP port 6505,
a score server on TCP port 6600 (users, names, positions and referrers), and a file server over HTTP for the apps'
icons. Every request is logged to standard error, so that a cached icon shows as one that was not asked for again.

    promotion_servers.py ADDRESS HTTP_PORT [--key 0x5d2a97c1] [--apps 4] [--referrals 3] [--refuse-names]

The score server gives every new player the id 1001, ranks them fourth among eight players, takes every name (or
none with --refuse-names) and every referrer, and answers that REFERRALS players named this one as referrer; paying
once is the app's affair.
"""
import argparse
import struct
import subprocess
import tempfile
import threading
from pathlib import Path

from loopback import field, log, serve_files, serve_framed

APP_LIST_PORT = 6505
SCORE_PORT = 6600

APPS = [
    ("Paper Boats", "12.4 MB", "Fold boats and race them down a rainy street.", "#3f8fd2"),
    ("Moss Garden", "8.1 MB", "Grow a quiet garden one stone at a time.", "#5a9e4b"),
    ("Night Owl Chess", "21 MB", "Chess puzzles for the small hours, from easy to fiendish.", "#6b4fa0"),
    ("Lantern Lines", "5.6 MB", "Join the lanterns without crossing a line.", "#d98a2b"),
    ("Tidepool", "15 MB", "Match shells and starfish as the tide comes in.", "#2ba39a"),
]

PLAYERS = [("Marlow", 9800), ("Juniper", 9120), ("Bex", 8700), (None, 8015), ("Otto", 7600), ("Saffi", 7010),
           ("Quill", 6420), ("Rune", 5900)]


def text_at(data: bytes, offset: int, size: int) -> str:
    return data[offset:offset + size].split(b"\0", 1)[0].decode(errors="replace")


class AppList:
    def __init__(self, base_url: str, count: int):
        self.apps = APPS[:count]
        self.base = base_url

    def reply(self, request: bytes) -> bytes:
        kind = struct.unpack_from("<H", request, 2)[0]
        log("app-list request", kind)
        if kind == 4:
            return bytes([0, 1]) + struct.pack("<H", 0x1004) + bytes([1, 1])
        records = b""
        for n, (name, size, about, _) in enumerate(self.apps):
            for value in (name, size, about, f"{self.base}/icons/app{n}.png", f"https://apps.example/{n}"):
                records += value.encode() + b"\0"
        return bytes([0, 1]) + struct.pack("<H", 0x1002) + struct.pack("<i", len(self.apps)) + records


class Scores:
    def __init__(self, referrals: int, refuse_names: bool):
        self.referrals = referrals
        self.refuse_names = refuse_names
        self.name = None
        self.referrer = None
        self.lock = threading.Lock()

    def reply(self, request: bytes) -> bytes:
        command, length = struct.unpack_from("<ii", request, 4)
        payload = request[12:12 + length]
        answer = self.answer(command, payload)
        return bytes([0, 1]) + struct.pack("<H", 0x1001) + struct.pack("<ii", command, len(answer)) + answer

    def answer(self, command: int, payload: bytes) -> bytes:
        with self.lock:
            if command == 1:
                log("score: create user")
                return struct.pack("<i", 1001)
            if command == 2:
                name = text_at(payload, 56, 32)
                accepted = not self.refuse_names
                log("score: rename", name, "accepted" if accepted else "refused")
                if accepted:
                    self.name = name
                return bytes([0 if accepted else 9])
            if command == 3:
                return bytes(max(1, (len(payload) - 56) // 24))
            if command == 12:
                log("score: my position")
                entries = b""
                for position, (name, score) in enumerate(PLAYERS, start=1):
                    user = 1001 if name is None else 2000 + position
                    shown = (self.name or "----") if name is None else name
                    entries += struct.pack("<ii", user, score) + field(shown, 32) + struct.pack("<i", position)
                return entries
            if command == 13:
                name = text_at(payload, 4, 64)
                accepted = True
                log("score: referrer", name, "accepted" if accepted else "refused")
                if accepted:
                    self.referrer = name
                return struct.pack("<i", 0 if accepted else 3)
            if command == 14:
                log("score: referrals", self.referrals)
                return struct.pack("<i", self.referrals)
            return bytes([1])


def make_icons(count: int) -> Path:
    folder = Path(tempfile.mkdtemp(prefix="pike-icons-"))
    font = subprocess.run(["fc-match", "-f", "%{file}", "sans:bold"], capture_output=True, text=True).stdout
    for n, (name, _, _, colour) in enumerate(APPS[:count]):
        subprocess.run(["convert", "-size", "150x150", "xc:none", "-fill", colour, "-draw",
                        "roundrectangle 4,4 146,146 28,28", "-font", font, "-fill", "white", "-pointsize", "84", "-gravity",
                        "center", "-annotate", "+0+4", name[0], str(folder / f"app{n}.png")], check=True)
    return folder


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("address")
    parser.add_argument("http_port", type=int)
    parser.add_argument("--key", default="0x5d2a97c1")
    parser.add_argument("--apps", type=int, default=4)
    parser.add_argument("--referrals", type=int, default=3)
    parser.add_argument("--refuse-names", action="store_true")
    args = parser.parse_args()
    key = int(args.key, 16)
    folder = make_icons(args.apps)
    serve_framed(args.address, APP_LIST_PORT, key, AppList(f"http://{args.address}:{args.http_port}", args.apps).reply)
    serve_framed(args.address, SCORE_PORT, key, Scores(args.referrals, args.refuse_names).reply)
    serve_files(args.address, args.http_port, folder, lambda path: log("icon request", path))


if __name__ == "__main__":
    main()
