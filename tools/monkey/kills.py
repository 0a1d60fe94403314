#!/usr/bin/env python3
"""Kills the driven app with SIGKILL at random moments while it colours and plays, then checks its files.

Each round starts the app on one data folder that all rounds share, sends it a burst of colouring and game orders
without waiting for the answers, and kills it a random time later, so that the kill falls into saves of every kind.
Then every file of the folder must read whole (record files, settings, pictures, picture states, databases) and the
next start must come up, reopen what was saved and clear away the writes that the kill cut short:

    tools/monkey/kills.py --kills 500 --build build/sanitize

A failure names the round, the seed and the damaged file, and keeps the folder.
"""

import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RECORD_FILES = {"BlocksConfig.dat", "PropConfig.dat", "data.json", "standard.data", "hex.data", "CStackGame.dat",
                "PillGame.data", "kru-shareconfig.data"}


def start(build, seed, data):
    env = dict(os.environ, PIKE_NO_BUILD="1", PIKE_BUILD=build)
    return subprocess.Popen([os.path.join(ROOT, "tools", "drive"), "--seed", str(seed), "--data", data],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env,
                            text=True, bufsize=1, start_new_session=True)


def gone(group, seconds=60):
    """Waits until every process of the killed group has ended and been reaped; false if some has not by then. The
    shell dies first and is reaped here; the app under it goes on tearing down its memory and threads, then waits as a
    zombie until the system's first process reaps it, which can be more than a second later. Until then its process
    id still answers, and a next start rightly leaves its cut-short writes alone."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            os.killpg(group, 0)
        except ProcessLookupError:
            return True
        if time.monotonic() >= deadline:
            return False
        time.sleep(0.05)


def burst(rng):
    """Orders that save: taps on the canvas (every eleventh saves), moves in the games, leaving them, settings."""
    orders = []
    for _ in range(rng.randint(2, 5)):
        screen = rng.choice(["DrawPicScene", "FreeScene", "CHexagonScene", "PlayScene", "CStackGameScene",
                             "CPillScene", "CAAScene", "SaveNote"])
        orders.append("open " + screen)
        orders.append("step 0.5")
        for _ in range(rng.randint(5, 30)):
            kind = rng.random()
            x, y = rng.uniform(20, 700), rng.uniform(150, 1200)
            if kind < 0.6:
                orders.append("tap %.1f %.1f" % (x, y))
            elif kind < 0.8:
                orders += ["down 0 %.1f %.1f" % (x, y), "move 0 %.1f %.1f" % (rng.uniform(20, 700), y + 300),
                           "up 0 %.1f %.1f" % (x, y + 300)]
            elif kind < 0.9:
                orders += ["background", "foreground"]
            else:
                orders.append("set kill_round %d" % rng.randint(0, 10**6))
            orders.append("step %.2f" % rng.choice([0.05, 0.2, 0.6]))
        orders.append("key back")
    return orders


def check_record(path, data):
    if not data:
        return None  # made empty by the game when it starts, before its first save
    if len(data) < 8:
        return "a record of %d bytes" % len(data)
    n = struct.unpack("<i", data[:4])[0]
    at = 4 + (8 if data[4:12] == b"encrypt\0" else 0)
    if n <= 0 or at + n + 4 != len(data) or data[at + n:] != b"over":
        return "a record that is not whole (length %d, file %d bytes)" % (n, len(data))
    return None


def check_png(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[-12:-4] != b"\x00\x00\x00\x00IEND":
        return "a picture that is not a whole PNG"
    return None


def check_file(path):
    name = os.path.basename(path)
    with open(path, "rb") as f:
        data = f.read()
    if ".part-" in name:
        return None  # a write cut short beside the file; the file itself is checked on its own
    if name in RECORD_FILES:
        return check_record(path, data)
    if name.endswith(".json"):
        try:
            json.loads(data.decode())
        except ValueError as error:
            return "JSON that does not parse: %s" % error
        return None
    if name.endswith(".png"):
        return check_png(data)
    if name == "VuskPicAttach.dat":
        return None if len(data) % 28 == 0 else "picture states of %d bytes" % len(data)
    if name.endswith(".db"):
        try:
            db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
            result = db.execute("PRAGMA integrity_check").fetchone()[0]
            db.close()
        except sqlite3.Error as error:
            return "a database that does not open: %s" % error
        return None if result == "ok" else "a damaged database: %s" % result
    return None


def check_folder(data):
    problems = []
    leftovers = 0
    for folder, _, files in os.walk(data):
        for name in files:
            path = os.path.join(folder, name)
            if ".part-" in name:
                leftovers += 1
            problem = check_file(path)
            if problem:
                problems.append("%s: %s" % (os.path.relpath(path, data), problem))
    return problems, leftovers


def resumes(build, seed, data):
    """The next start comes up, reopens the saved games and the canvas, and quits cleanly."""
    app = start(build, seed, data)
    orders = ["stats", "open DrawPicScene", "step 0.5", "open FreeScene", "step 0.5", "open CHexagonScene",
              "step 0.5", "open PlayScene", "step 0.5", "open CStartScene", "step 0.5", "stats", "quit"]
    try:
        out, _ = app.communicate("\n".join(orders) + "\n", timeout=300)
    except subprocess.TimeoutExpired:
        os.killpg(app.pid, signal.SIGKILL)
        return "the next start hung"
    answers = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
    refused = [a for a in answers if not a.get("ok")]
    if app.returncode != 0 or len(answers) != len(orders) or refused:
        return "the next start failed (status %s, %d answers, refused %s)" % (app.returncode, len(answers), refused)
    leftovers = check_folder(data)[1]
    if leftovers:
        return "the next start left %d writes that were cut short" % leftovers
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--kills", type=int, default=10)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--build", default=os.environ.get("PIKE_BUILD", os.path.join(ROOT, "build", "sanitize")))
    parser.add_argument("--resume-every", type=int, default=5, help="rounds between full restarts that check resuming")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    rng = random.Random(args.seed)
    data = tempfile.mkdtemp(prefix="hollow-pike-kills-")
    started = time.time()
    for round in range(1, args.kills + 1):
        seed = args.seed * 1000 + round
        app = start(build, seed, data)
        orders = burst(rng)
        try:
            app.stdin.write("\n".join(orders) + "\n")
            app.stdin.flush()
        except BrokenPipeError:
            pass
        # Most kills fall in the middle of the burst; some right at the start, while the app is still coming up.
        time.sleep(rng.choice([rng.uniform(0, 0.5), rng.uniform(0.5, 4), rng.uniform(0.5, 4)]))
        os.killpg(app.pid, signal.SIGKILL)
        app.wait()
        if not gone(app.pid):
            print("kills: round %d (seed %d): the killed app had not ended after 60 s; the folder is %s" %
                  (round, seed, data), file=sys.stderr)
            return 1
        problems, leftovers = check_folder(data)
        if not problems and round % args.resume_every == 0:
            problem = resumes(build, seed, data)
            if problem:
                problems.append(problem)
        if problems:
            print("kills: round %d (seed %d) left damage in %s:\n  %s" % (round, seed, data, "\n  ".join(problems)),
                  file=sys.stderr)
            return 1
        print("kills: %d clean (%d files cut short beside their target, %.0f s)" %
              (round, leftovers, time.time() - started), file=sys.stderr, flush=True)
    problem = resumes(build, args.seed, data)
    if problem:
        print("kills: after the last kill: %s; the folder is %s" % (problem, data), file=sys.stderr)
        return 1
    shutil.rmtree(data)
    print("kills: %d kills ran clean" % args.kills)
    return 0


if __name__ == "__main__":
    sys.exit(main())
