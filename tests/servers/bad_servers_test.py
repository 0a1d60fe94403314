#!/usr/bin/env python3
"""Every screen keeps its frame rate whatever the servers do.

    bad_servers_test.py DRIVE [--round short|full] [--seed N] [--address 127.0.7.1] [--window SECONDS]

Points every server setting at a misbehaving peer (tests/support/bad_server.py), starts the app through the driver,
visits every screen that the home screen's buttons reach and every screen that `open` knows, and times frames while
the workers wait on the peer. Frames are judged against ThreeLayersScene, taken right after
each screen on the same machine: a screen's median frame may take at most twice the yardstick's median (the frame
figure), and no single frame more than twice the yardstick's own slowest, which keeps the machine's noise out of the verdict while any
wait on a peer (its time-outs are seconds) still fails it. Every order must be answered (no hang), every scene must be
left with the back key (a dialog opened alone need not be: the back key is its scene's), the app must end cleanly,
and nothing that a peer's answer could pay for may change.

The short round (for CI) runs once, with each server given one of the four behaviours, chosen from the seed, and the
screens' hosts named so that the resolver and the fallback server are asked too (all but the online-parameter server,
which the rating policy asks at every start). Closing the app must take at most two seconds, whatever the workers
wait on, and at most one when it closes right after its start while every server holds its requests unanswered. The full round runs every behaviour
on every server, with the hosts given as addresses and then as names, and waits longer on each screen.
"""
import argparse
import json
import os
import queue
import random
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))
import bad_server  # noqa: E402

KEY = 0x5D2A97C1
HTTP_PORT = 8089
LIMIT = DEFAULT_LIMIT = 2.0
ANSWER_SECONDS = 20
# Opening or leaving a screen loads its pictures on the engine thread; that frame is judged apart, against a bound
# that no local load comes near but any wait on a peer (its time-outs are seconds) passes. A sanitizer build loads
# pictures several times slower, so there it may take up to twice as long, still short of a slow peer's four seconds.
CHANGE_SECONDS = 1.5
# Closing stops every worker, waking those that wait on a peer; what remains is the VM's own exit, which a sanitizer
# build slows as much as our code (both bounds grow with --limit beyond its default).
QUIT_SECONDS = 2.0
HELD_QUIT_SECONDS = 1.0
HOST_KEYS = ("score_server", "catalogue_server", "app_list_server", "online_param_server", "fallback_server")
URL_KEYS = ("config_url", "share_server_url", "share_url", "ip_lookup_url", "picture_storage_url", "list_server_url",
            "address_record_url", "store_url")
# Which port of the peer each setting reaches, for giving each its own behaviour.
PORTS = {"score_server": 6600, "fallback_server": 6600, "catalogue_server": 6089, "app_list_server": 6505,
         "online_param_server": 6500, "dns_resolver": 53}
SKIPPED = {"ThreeLayersScene", "EngineTestScene"}
# Screens that a misbehaving peer must not be able to make (none now: the driver stages the more-games layer's list).
UNMADE = set()
HOME = "CStartScene"
# What a peer's answer could pay for, replace or announce: the coins, the shooters' level pack and the new-pictures
# marks of the colouring book. No peer here gives a real answer, so none of it may change.
GUARDED_KEYS = ("User_Gold", "TagGetGoldCount", "aa_update_updateflag", "aa_update_updateGetData") + tuple(
    "NetPicTip_%d" % category for category in range(1, 7))


def config_text(address, named):
    lines = ["frame_key = 0x%08X" % KEY, "dns_resolver = %s" % address]
    for key in HOST_KEYS:
        # A name sends the lookup to the resolver; when it fails the score client turns to the fallback server. The
        # online-parameter server's name is raced against its address record, which no misbehaving peer gives, so
        # the short round gives that one as an address, to meet the service itself; the full round ("all") names it.
        by_name = named == "all" or (named and key not in ("fallback_server", "online_param_server"))
        host = key.split("_")[0] + ".pike.test" if by_name and key != "fallback_server" else address
        lines.append("%s = %s" % (key, host))
    for key in URL_KEYS:
        lines.append("%s = http://%s:%d/%s" % (key, address, HTTP_PORT, key.split("_")[0]))
    return "\n".join(lines) + "\n"


def nodes(node):
    yield node
    for child in node.get("children", []):
        yield from nodes(child)


class Hang(Exception):
    pass


class Drive:
    def __init__(self, tool, data, config, seed):
        self.process = subprocess.Popen([tool, "--data", data, "--config", config, "--seed", str(seed)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)
        self.answers = queue.Queue()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            self.answers.put(line)
        self.answers.put(None)

    def order(self, line, must=True):
        """The answer and the wall time it took; raises Hang when none comes in time."""
        start = time.monotonic()
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        try:
            raw = self.answers.get(timeout=ANSWER_SECONDS)
        except queue.Empty:
            raise Hang("no answer to %r in %d s" % (line, ANSWER_SECONDS))
        if raw is None:
            raise Hang("the app ended on %r (status %s)" % (line, self.process.poll()))
        answer = json.loads(raw)
        if must and not answer.get("ok"):
            raise AssertionError("%r failed: %s" % (line, answer))
        return answer, time.monotonic() - start

    def frames(self, seconds):
        """Frames for that much real time; their times."""
        times, end = [], time.monotonic() + seconds
        while time.monotonic() < end:
            times.append(self.order("frame")[0]["seconds"])
        return times

    def signature(self):
        scene = self.order("tree")[0]["scene"]
        return scene["class"], tuple(child["class"] for child in scene.get("children", []))

    def end(self):
        try:
            self.order("quit", must=False)
        except Hang:
            pass
        try:
            return self.process.wait(timeout=ANSWER_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            return "hung on quit"


class Tour:
    def __init__(self, drive, window):
        self.drive, self.window = drive, window
        self.frames = {}  # screen: its frames' seconds
        self.changes = {}  # screen: slowest open or back, seconds
        self.yardsticks = {}  # screen: the frames of ThreeLayersScene taken right after its own
        self.failures = []

    def note(self, screen, times, change):
        self.frames.setdefault(screen, []).extend(times)
        self.changes[screen] = max(change, self.changes.get(screen, 0.0))

    def yardstick(self, count):
        """As many frames of ThreeLayersScene, after one to build it."""
        self.drive.order("open ThreeLayersScene")
        self.drive.order("frame")
        return [self.drive.order("frame")[0]["seconds"] for _ in range(max(count, 5))]

    def settle(self):
        """Real-time frames until no transition runs; the wall time beyond the frames' own."""
        spent = 0.0
        for _ in range(40):
            if "Transition" not in self.drive.signature()[0]:
                break
            spent += self.drive.order("wait 0.05")[1] - 0.05
        return spent

    def visit(self, screen, how):
        _, opened = self.drive.order(how)
        # A transition, and then the new screen's first frame, which builds it and sends its pictures to the GPU,
        # are judged as part of the change.
        opened += self.settle() + self.drive.order("frame")[0]["seconds"]
        times = self.drive.frames(self.window)
        _, waited = self.drive.order("wait 0.3")
        times += self.drive.frames(0.2)
        shown = self.drive.signature()
        self.drive.order("host")
        _, left = self.drive.order("key back")
        left = max(left, self.settle())
        self.drive.order("wait 0.2")
        self.note(screen, times, max(opened, left, waited - 0.3))
        asked = [call["method"] for call in self.drive.order("host")[0]["calls"]]
        # Leaving is a change of screen, or on the home screen the host's exit dialog. A scene that `open` made the
        # only one on the stack has nothing to pop back to; the screens reached from home are pushed as in play.
        at_root = self.drive.order("stats")[0]["scene_stack"] == 1 and shown[0] != HOME
        if self.drive.signature() == shown and "showExitGameStatic" not in asked and not at_root:
            self.failures.append("%s: the back key did not leave it" % screen)
        self.yardsticks.setdefault(screen, []).extend(self.yardstick(len(times)))

    def misses(self, screen):
        """What the screen's frames miss against the yardstick taken right after them."""
        times, yardstick = self.frames[screen], self.yardsticks[screen]
        typical, slowest = statistics.median(yardstick), max(yardstick)
        found = []
        if statistics.median(times) > LIMIT * typical:
            found.append("%s: its median frame %.1f ms is %.2f times ThreeLayersScene's (%.1f ms)"
                         % (screen, statistics.median(times) * 1000, statistics.median(times) / typical,
                            typical * 1000))
        if max(times) > LIMIT * slowest:
            found.append("%s: a frame of %.1f ms, over %g times ThreeLayersScene's slowest (%.1f ms)"
                         % (screen, max(times) * 1000, LIMIT, slowest * 1000))
        return found

    def measure(self, screen, how, before=lambda: None):
        """Visits the screen; one that misses is visited again, up to twice, and judged by the last visit, since a
        busy machine can slow a few frames of anything, while a screen waiting on a peer misses every time."""
        before()
        self.visit(screen, how)
        for _ in range(2):
            if not self.misses(screen):
                break
            for record in (self.frames, self.yardsticks):
                record.pop(screen, None)
            before()
            self.visit(screen, how)

    def home_buttons(self):
        self.drive.order("open " + HOME)
        self.drive.order("step 1")
        scene = self.drive.order("tree")[0]["scene"]
        return [n for n in nodes(scene) if n.get("touch") and n.get("visible", True)]

    def run(self, screens):
        for index, button in enumerate(self.home_buttons()):
            x, y, w, h = button["box"]
            name = "%s>%s" % (HOME, button.get("image") or button.get("name") or index)
            self.measure(name, "tap %f %f" % (x + w / 2, y + h / 2), self.home_buttons)
        for screen in screens:
            if screen in UNMADE:
                self.drive.order("open " + HOME)
                answer, took = self.drive.order("open " + screen, must=False)
                self.changes[screen] = took
                if answer.get("ok"):
                    self.failures.append("%s: shown without a list from the server" % screen)
                continue
            self.measure(screen, "open " + screen, lambda: self.drive.order("open " + HOME))


# The rows of the two rank pages: a rank drawn from a peer that gave none would be one of these.
RANK_ROWS = {"RankScene": ("rank/ico_list_normal_bg.png", "rank/ico_list_hight_bg.png"),
             "ComRankScene": ("ranking/ico_list_item_bg.png", "ranking/ico_list_myItem_bg.png")}


def ranks_shown(drive, patience):
    """The rank pages whose rows show after the peer has had `patience` seconds to answer."""
    shown = []
    for screen, rows in RANK_ROWS.items():
        drive.order("open " + HOME)
        drive.order("open " + screen)
        drive.order("wait %g" % patience)
        if any(n.get("image") in rows for n in nodes(drive.order("tree")[0]["scene"])):
            shown.append(screen)
    drive.order("open " + HOME)
    return shown


def guarded(drive):
    return {key: drive.order("get " + key)[0].get("value") for key in GUARDED_KEYS}


def run_once(tool, address, behaviours, named, seed, screens, window, label):
    """One start of the app against one peer; the failures and the tour's figures."""
    peer = bad_server.BadServer(address, behaviours, HTTP_PORT, seed, delay=4.0, key=KEY)
    failures = []
    tour = None
    with tempfile.TemporaryDirectory() as folder:
        config = os.path.join(folder, "servers.conf")
        Path(config).write_text(config_text(address, named))
        drive = Drive(tool, os.path.join(folder, "data"), config, seed)
        try:
            if screens is None:
                screens = [s for s in drive.order("screens")[0]["screens"] if s not in SKIPPED]
            coins = guarded(drive)
            tour = Tour(drive, window)
            tour.run(screens)
            failures += tour.failures
            for screen in ranks_shown(drive, 5 if behaviours == "slow" else 1):
                failures.append("%s: a rank was shown though the score server gave none" % screen)
            drive.order("wait 1")
            if guarded(drive) != coins:
                failures.append("a misbehaving peer changed %s into %s" % (coins, guarded(drive)))
            for screen in tour.frames:
                failures += tour.misses(screen)
            for screen, change in tour.changes.items():
                if change > CHANGE_SECONDS * min(slowdown(), 2.0):
                    failures.append("%s: opening or leaving it took %.2f s" % (screen, change))
            tour.measured = True
        except (Hang, AssertionError) as fault:
            failures.append(str(fault))
        finally:
            ending = time.monotonic()
            status = drive.end()
            if tour:
                tour.quit_seconds = time.monotonic() - ending
                tour.contacted = dict(peer.seen)
            peer.stop()
        if status != 0:
            failures.append("the app ended with %s" % status)
    if not peer.seen and behaviours != "absent":
        failures.append("no server was contacted")
    # The rating policy asks the online-parameter service at every start.
    params = behaviours if isinstance(behaviours, str) else behaviours.get(PORTS["online_param_server"], "absent")
    if params != "absent" and named != "all" and not peer.seen.get(PORTS["online_param_server"]):
        failures.append("the online-parameter service was never asked")
    if tour and getattr(tour, "quit_seconds", 0) > QUIT_SECONDS * slowdown():
        failures.append("closing took %.2f s" % tour.quit_seconds)
    return ["[%s] %s" % (label, f) for f in failures], tour


def slowdown():
    """How much slower than the optimised build this one runs, as told by the frame limit it was given."""
    return max(1.0, LIMIT / DEFAULT_LIMIT)


def close_while_held(tool, address, seed):
    """Closes the app while its start-up requests wait on peers that never answer; a failure, or None."""
    peer = bad_server.BadServer(address, "silent", HTTP_PORT, seed, delay=4.0, key=KEY)
    try:
        with tempfile.TemporaryDirectory() as folder:
            config = os.path.join(folder, "servers.conf")
            Path(config).write_text(config_text(address, False))
            drive = Drive(tool, os.path.join(folder, "data"), config, seed)
            drive.order("step 1")
            deadline = time.monotonic() + ANSWER_SECONDS
            while len(peer.seen) < 2 and time.monotonic() < deadline:
                time.sleep(0.05)
            time.sleep(0.5)
            held = dict(peer.seen)
            start = time.monotonic()
            status = drive.end()
            took = time.monotonic() - start
    finally:
        peer.stop()
    print("closing with requests held by silent servers (%s): %.2f s" % (held, took))
    if status != 0:
        return "[closing] the app ended with %s" % status
    if len(held) < 2:
        return "[closing] the start asked fewer than two servers: %s" % held
    if took > HELD_QUIT_SECONDS * slowdown():
        return "[closing] closing with requests held took %.2f s" % took
    return None


def ratios(tour):
    """Each screen's median and slowest frame against those of the yardstick taken right after it."""
    found = {}
    for screen, times in tour.frames.items():
        yardstick = tour.yardsticks[screen]
        found[screen] = (statistics.median(times) / statistics.median(yardstick), max(times) / max(yardstick))
    return found


def report(label, tour):
    if not tour or not getattr(tour, "measured", False):
        return
    found = ratios(tour)
    worst = max(found, key=lambda screen: found[screen][0])
    spike = max(found, key=lambda screen: found[screen][1])
    print("%s: worst median ratio %.2f (%s); worst slowest ratio %.2f (%s); slowest change %.2f s; quit %.2f s;"
          " connections by port %s" % (label, found[worst][0], worst, found[spike][1], spike,
                                        max(tour.changes.values()), tour.quit_seconds, tour.contacted))


def main():
    global LIMIT
    parser = argparse.ArgumentParser()
    parser.add_argument("drive")
    parser.add_argument("--round", choices=("short", "full"), default="short")
    parser.add_argument("--seed", type=int, default=12)
    parser.add_argument("--address", default="127.0.7.1")
    parser.add_argument("--window", type=float, help="seconds of frames on each screen")
    parser.add_argument("--behaviour", choices=bad_server.BEHAVIOURS, help="the full round for this one alone")
    parser.add_argument("--ratios", action="store_true", help="print every screen's worst frame ratio")
    parser.add_argument("--limit", type=float, default=LIMIT,
                        help="how many yardstick frames a frame may take (a sanitizer build slows our code alone)")
    args = parser.parse_args()
    LIMIT = args.limit
    chance = random.Random(args.seed)
    runs = []
    if args.round == "short":
        # Each server one behaviour, all four behaviours in play; a short list of screens from every area.
        order = list(bad_server.BEHAVIOURS)
        chance.shuffle(order)
        ports = sorted(set(PORTS.values())) + [HTTP_PORT]
        behaviours = {port: order[i % len(order)] for i, port in enumerate(ports)}
        runs.append(("mixed " + ",".join("%d=%s" % kv for kv in sorted(behaviours.items())), behaviours, True,
                     ["DrawPicScene", "CNewChooseScene", "CCategoryScene", "CHexagonScene", "FreeScene", "CAAScene",
                      "CFreeOver", "CMoreExcitingScene", "RankScene", "CUpdateLevels", "GameReputationLayer"]))
        window = args.window or 0.3
    else:
        for behaviour in [args.behaviour] if args.behaviour else bad_server.BEHAVIOURS:
            for named in (False, "all"):
                runs.append(("%s, hosts as %s" % (behaviour, "names" if named else "addresses"), behaviour, named,
                             None))
        window = args.window or 1.5
    failures = []
    for label, behaviours, named, screens in runs:
        found, tour = run_once(args.drive, args.address, behaviours, named, args.seed, screens, window, label)
        failures += found
        report(label, tour)
        if args.ratios and tour and getattr(tour, "measured", False):
            for screen, (median, slowest) in sorted(ratios(tour).items()):
                print("  %-48s %.2f  %.2f  %.2f s" % (screen, median, slowest, tour.changes[screen]))
    held = close_while_held(args.drive, args.address, args.seed)
    if held:
        failures.append(held)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
