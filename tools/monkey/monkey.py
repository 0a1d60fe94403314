#!/usr/bin/env python3
"""A seeded random player for the driven app.

It opens every screen that `open` knows in turn, plays random events on it (taps, often on what takes taps, drags,
pinches, cancelled touches, back keys, background and foreground, host callbacks, day changes, time), then goes home
and checks that the live objects, textures and scene stack are where they were after a first tour of every screen. Any crash, hang, refused order or missing asset stops it with the seed and a script that replays the run:

    tools/monkey/monkey.py --events 1000000 --build build/sanitize

The app is restarted every `--restart` events, so that a replay script stays short: each part has its own seed.
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WIDTH, HEIGHT = 720, 1280
# How long one order may take before the app counts as hung: sanitized frames with a JVM are slow, but not this slow.
ANSWER_TIMEOUT = 60
HOST_CALLBACKS = [
    "nativeChangeUserGold 50", "nativeChangeUserGold -30", "nativeGetTotalUserGold", "nativeAfterShareApp 1",
    "nativeAfterShareApp 0", "nativeAfterComment", "nativeAfterVideo 0", "nativeAfterVideo 1",
    "nativeAfterVideo 2", "nativeSetVideoButtonStatus 0", "nativeSetVideoButtonStatus 1", "nativeBackKeyBoard",
    "nativeLoginQQCallBack",
]
# Screens left out of random play, each for a reason of its own.
SKIPPED = {
    # The engine's own sample, not part of the app.
    "EngineTestScene",
}


class Failure(Exception):
    pass


class App:
    """One driven app, with every order it was given kept for the replay script."""

    def __init__(self, build, seed, data):
        env = dict(os.environ, PIKE_NO_BUILD="1", PIKE_BUILD=build)
        self.log = tempfile.TemporaryFile()
        self.proc = subprocess.Popen([os.path.join(ROOT, "tools", "drive"), "--seed", str(seed), "--data", data],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, env=env,
                                     text=True, bufsize=1)
        self.seed = seed
        self.script = []

    def order(self, line, refusable=False):
        self.script.append(line)
        try:
            self.proc.stdin.write(line + "\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise Failure("the app ended before: " + line)
        answer = [None]

        def read():
            answer[0] = self.proc.stdout.readline()

        reader = threading.Thread(target=read, daemon=True)
        reader.start()
        reader.join(ANSWER_TIMEOUT)
        if reader.is_alive():
            raise Failure("no answer within %d s to: %s" % (ANSWER_TIMEOUT, line))
        if not answer[0]:
            raise Failure("the app ended (status %s) on: %s" % (self.proc.wait(), line))
        reply = json.loads(answer[0])
        if not reply.get("ok") and not refusable:
            raise Failure("refused %r: %s" % (line, reply.get("error")))
        return reply

    def close(self):
        if self.proc.poll() is None:
            try:
                self.proc.stdin.write("quit\n")
                self.proc.stdin.close()
            except BrokenPipeError:
                pass
            try:
                self.proc.wait(30)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        return self.proc.returncode

    def log_tail(self, lines=40):
        self.log.seek(0)
        return b"\n".join(self.log.read().splitlines()[-lines:]).decode(errors="replace")


def touchable(node, out):
    if node.get("visible") and node.get("touch"):
        x, y, w, h = node["box"]
        if w > 0 and h > 0:
            out.append((x + w / 2, y + h / 2))
    for child in node.get("children") or []:
        touchable(child, out)
    return out


def find_named(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children") or []:
        found = find_named(child, name)
        if found:
            return found
    return None


def stay(app):
    """The host's exit dialog would end the run: the player keeps playing."""
    button = find_named(app.order("tree")["scene"] or {}, "HostQuitStay")
    if button:
        x, y, w, h = button["box"]
        app.order("tap %.1f %.1f" % (x + w / 2, y + h / 2))


def point(rng):
    return "%.1f %.1f" % (rng.uniform(-20, WIDTH + 20), rng.uniform(-20, HEIGHT + 20))


def random_event(app, rng):
    """Plays one event; returns how many events it counted as."""
    kind = rng.random()
    if kind < 0.30:
        targets = touchable(app.order("tree")["scene"] or {}, [])
        if targets:
            x, y = rng.choice(targets)
            app.order("tap %.1f %.1f" % (x + rng.uniform(-4, 4), y + rng.uniform(-4, 4)))
        else:
            app.order("tap " + point(rng))
    elif kind < 0.45:
        app.order("tap " + point(rng))
    elif kind < 0.58:
        app.order("down 0 " + point(rng))
        for _ in range(rng.randint(1, 6)):
            app.order("move 0 " + point(rng))
        app.order(("cancel 0 " if rng.random() < 0.2 else "up 0 ") + point(rng))
    elif kind < 0.64:
        cx, cy = rng.uniform(100, 620), rng.uniform(200, 1080)
        spread = rng.uniform(20, 200)
        app.order("down 0 %.1f %.1f 1 %.1f %.1f" % (cx - spread, cy, cx + spread, cy))
        for step in range(rng.randint(1, 5)):
            spread *= rng.uniform(0.6, 1.5)
            app.order("move 0 %.1f %.1f 1 %.1f %.1f" % (cx - spread, cy, cx + spread, cy))
        app.order(("cancel" if rng.random() < 0.3 else "up") + " 0 %.1f %.1f 1 %.1f %.1f" %
                  (cx - spread, cy, cx + spread, cy))
    elif kind < 0.68:
        app.order("key back")
        stay(app)
    elif kind < 0.71:
        app.order("background")
        app.order("step %.2f" % rng.uniform(0, 2))
        app.order("foreground")
    elif kind < 0.76:
        app.order("native " + rng.choice(HOST_CALLBACKS))
        stay(app)
    elif kind < 0.78:
        app.order("clock %d" % rng.choice([86400, 3600, -3600, 86400]))
    else:
        app.order("step %.3f" % rng.choice([1 / 60, 0.1, 0.5, 1.0, 3.0, rng.uniform(0, 10)]))
    return 1


def go_home(app, leave_star_game=True):
    # Pushed scenes leave by the back key, as a player would leave them.
    for _ in range(4):
        if app.order("stats")["scene_stack"] <= 1:
            break
        app.order("key back")
        stay(app)
        app.order("step 0.5")
    # The star game keeps its scene for a quick return until the player leaves it by its own way home: its guide
    # closes, the game pauses, and the next back key goes home.
    if leave_star_game:
        app.order("open PlayScene")
        app.order("step 1")
        for _ in range(3):
            app.order("key back")
            stay(app)
            app.order("step 0.5")
    app.order("open CStartScene")
    app.order("step 1")
    app.order("trim")
    return app.order("stats")


def tour(app, screens):
    """Visits every screen once without playing, so that the caches they fill count as the home screen's own."""
    ceiling = go_home(app)
    # Without play, only the star game itself leaves its scene behind.
    for screen in list(screens):
        # A screen that needs a download to be made (the large ad picture) is left out.
        if not app.order("open " + screen, refusable=True)["ok"]:
            screens.remove(screen)
            continue
        app.order("step 1")
        stats = go_home(app, leave_star_game=screen == "PlayScene")
        for key in ("live_objects", "texture_bytes"):
            ceiling[key] = max(ceiling[key], stats[key])
    return ceiling


# Home may hold a little more after play than after the tour: a new day's badge, a coin count that grew a digit.
ALLOWANCE_OBJECTS = 20
ALLOWANCE_TEXTURE_BYTES = 256 << 10


def run_part(build, seed, screens, events, per_screen, data):
    """Plays `events` events on one app; raises Failure with the app kept for the report."""
    rng = random.Random(seed)
    app = App(build, seed, data)
    try:
        if screens is None:
            screens = [s for s in app.order("screens")["screens"] if s not in SKIPPED]
        screens = list(screens)
        ceiling = tour(app, screens)
        done = 0
        turn = 0
        while done < events:
            screen = screens[(seed + turn) % len(screens)]
            turn += 1
            app.order("open " + screen)
            for _ in range(min(per_screen, events - done)):
                done += random_event(app, rng)
            home = go_home(app)
            if home["missing_assets"]:
                raise Failure("%d assets missing after %s" % (home["missing_assets"], screen))
            if home["scene_stack"] != 1 or home["live_objects"] > ceiling["live_objects"] + ALLOWANCE_OBJECTS or \
                    home["texture_bytes"] > ceiling["texture_bytes"] + ALLOWANCE_TEXTURE_BYTES:
                raise Failure("home after %s holds %s; after the tour it held at most %s" % (screen, home, ceiling))
        status = app.close()
        if status != 0:
            raise Failure("the app ended with status %d" % status)
        return done, len(screens)
    except Failure as failure:
        app.close()
        failure.app = app
        raise


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--events", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--build", default=os.environ.get("PIKE_BUILD", os.path.join(ROOT, "build", "sanitize")))
    parser.add_argument("--restart", type=int, default=3000, help="events before the app is started afresh")
    parser.add_argument("--per-screen", type=int, default=40, help="events on a screen before going home")
    parser.add_argument("--screens", help="comma-separated screens instead of all that `open` knows")
    parser.add_argument("--out", default=".", help="folder for the replay script of a failure")
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    screens = args.screens.split(",") if args.screens else None

    done = 0
    part = 0
    started = time.time()
    while done < args.events:
        seed = args.seed * 100003 + part
        with tempfile.TemporaryDirectory(prefix="hollow-pike-monkey-") as data:
            try:
                played, count = run_part(build, seed, screens, min(args.restart, args.events - done), args.per_screen,
                                         data)
                done += played
            except Failure as failure:
                script = os.path.join(args.out, "monkey-%d.drive" % seed)
                with open(script, "w") as out:
                    out.write("\n".join(failure.app.script) + "\n")
                print("monkey: %s\nmonkey: seed %d after %d clean events; replay with\n  PIKE_BUILD=%s tools/drive "
                      "--seed %d < %s\nmonkey: the app's last words:\n%s" %
                      (failure, seed, done, build, seed, script, failure.app.log_tail()), file=sys.stderr)
                return 1
        part += 1
        print("monkey: %d events clean (%.0f s)" % (done, time.time() - started), file=sys.stderr, flush=True)
    print("monkey: %d events on %d screens ran clean" % (done, count))
    return 0


if __name__ == "__main__":
    sys.exit(main())
