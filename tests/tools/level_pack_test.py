#!/usr/bin/env python3
"""A level pack from a loopback file server, end to end through the driver: the level-select screen asks for the
version file, then for the pack, and installs it the next time it opens. The pack's AA set 0 is a good table of three
levels and replaces the shipped one; its AA set 1 is damaged and its BB set holds no level, so both stay as shipped.

    level_pack_test.py DRIVE
"""
import http.server
import io
import json
import os
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import zipfile

GOOD_LEVELS = [
    # id, unused, balls, gap, needle angles, rotation program, shadows, pass
    (1, 0, 2, 150.0, "0;120", "1,2,90;", "", 0),
    (2, 0, 3, 150.0, "0;120;240", "0,2,90;", "", 0),
    (3, 0, 4, 150.0, "60;180;300", "1,1.5,90;", "", 0),
]


def database(path, rows, columns):
    db = sqlite3.connect(path)
    names = ", ".join(f"c{i} text" for i in range(columns))
    db.execute(f"create table MyHurdle ({names})")
    db.executemany(f"insert into MyHurdle values ({', '.join('?' * columns)})", rows)
    db.commit()
    db.close()
    with open(path, "rb") as f:
        return f.read()


def pack(folder):
    good = database(os.path.join(folder, "good.db"), GOOD_LEVELS, 8)
    empty_bb = database(os.path.join(folder, "empty.db"), [], 11)
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_STORED) as z:
        z.writestr("Hurdle.db", good)
        z.writestr("Hurdle2.db", b"SQLite format 3\0 but the rest of it never arrived")
        z.writestr("bbHurdle.db", empty_bb)
    return out.getvalue()


class Files(http.server.BaseHTTPRequestHandler):
    files = {}
    asked = []

    def do_GET(self):
        self.asked.append(self.path)
        body = self.files.get(self.path)
        if body is None:
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


class Driver:
    def __init__(self, drive, config, data):
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        self.p = subprocess.Popen([drive, "--config", config, "--data", data], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True, env=env)

    def __call__(self, line):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()
        answer = json.loads(self.p.stdout.readline())
        assert answer["ok"], (line, answer)
        return answer

    def quit(self):
        self("quit")
        self.p.wait(timeout=60)


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def shown_levels(driver):
    """The level numbers of the buttons, open or closed, on the page shown, and the number of pages."""
    scene = driver("tree")["scene"]
    pictures = ("SelectHurdle/Passed.png", "SelectHurdle/CurBox.png", "SelectHurdle/UnPassed.png")
    buttons = [n["tag"] for n in walk(scene) if n["image"] in pictures and n["visible"]]
    pages = [n for n in walk(scene) if n["class"] == "PageView"][0]
    return sorted(buttons), len(pages["children"][0]["children"])


def main():
    drive = sys.argv[1]
    failures = []

    def check(what, ok):
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as folder:
        Files.files = {
            "/kru/aa_update/game_levels_update.txt": b"version = 1.1 ;\nfilename = levels11.zip;\n",
            "/kru/aa_update/levels11.zip": pack(folder),
        }
        # A loopback address of its own, so that tests running side by side do not meet.
        address = f"127.{os.getpid() % 200 + 20}.{os.getpid() // 200 % 250 + 1}.9"
        try:
            server = http.server.ThreadingHTTPServer((address, 0), Files)
        except OSError:
            address = "127.0.0.1"
            server = http.server.ThreadingHTTPServer((address, 0), Files)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        config = os.path.join(folder, "pike.conf")
        with open(config, "w") as f:
            f.write(f"config_url = http://{address}:{server.server_port}\n")
        data = os.path.join(folder, "data")
        os.makedirs(data)

        d = Driver(drive, config, data)
        d("set TagMode 0")
        d("open CSelectHurdleScene")
        levels, pages = shown_levels(d)
        check(f"the shipped AA set shows 3 pages, not {pages}", pages == 3)
        d("wait 2.5")  # the worker asks for the version file
        d("open CSelectHurdleScene")
        d("wait 2.5")  # and now for the pack, which it unpacks
        check(f"the pack was asked for: {Files.asked}", "/kru/aa_update/levels11.zip" in Files.asked)
        d("open CSelectHurdleScene")
        levels, pages = shown_levels(d)
        check(f"the pack's three levels replace AA set 0: {levels}, {pages} pages", levels == [1, 2, 3] and pages == 1)
        d("set TagMode 1")
        d("open CSelectHurdleScene")
        levels, pages = shown_levels(d)
        check(f"a pack table without levels leaves BB as shipped: {pages} pages", pages >= 2)
        d.quit()

        # The next start opens the installed copy; the damaged set 1 was never written over its copy.
        check("set 0's copy holds the pack", open(os.path.join(data, "Hurdle.db"), "rb").read().startswith(
            b"SQLite format 3\0") and len(sqlite3.connect(os.path.join(data, "Hurdle.db")).execute(
                "select * from MyHurdle").fetchall()) == 3)
        check("set 1's copy is still the shipped table", len(sqlite3.connect(os.path.join(data, "Hurdle2.db")).execute(
            "select * from MyHurdle").fetchall()) >= 60)
        check("BB's copy is still the shipped table", len(sqlite3.connect(os.path.join(data, "bbHurdle.db")).execute(
            "select * from MyHurdle").fetchall()) >= 60)
        d = Driver(drive, config, data)
        d("set TagMode 0")
        d("open CSelectHurdleScene")
        levels, pages = shown_levels(d)
        check(f"after a new start AA set 0 still has the pack's levels: {levels}", levels == [1, 2, 3])
        d.quit()
        server.shutdown()

    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
