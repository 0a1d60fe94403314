#!/usr/bin/env python3
"""The rating policy of a whole start against a loopback online-parameter service: an answer that turns the rating
reward off shows the prompt's second variant; no service, or one that talks nonsense, leaves the start-up policy.

    rating_policy_journey_test.py DRIVE
"""
import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[5] / "tests" / "support"))
from param_server import ParamServer  # noqa: E402

ADDRESS = "127.0.11.41"
KEY = 0x6B1D2E3F
# The desktop host's channel and version (docs/host.md); no version-type flags, so the start sets policy 2.
CHANNEL, VERSION = "desktop", "1.0.0"
FIRST, SECOND = "gameover_comment/bg.png", "gameover_comment/bg2.png"


class Drive:
    def __init__(self, tool, folder):
        config = os.path.join(folder, "servers.conf")
        Path(config).write_text("frame_key = 0x%08X\nonline_param_server = %s\nhost.version_type = NONE\n"
                                % (KEY, ADDRESS))
        self.process = subprocess.Popen([tool, "--data", os.path.join(folder, "data"), "--config", config,
                                         "--lang", "en"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def order(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        assert answer["ok"], "%s: %s" % (line, answer)
        return answer

    def prompt(self):
        """The background picture of a rating prompt opened now."""
        self.order("open CStartScene")
        self.order("open GameReputationLayer")
        self.order("step 1")
        found = []

        def walk(node):
            if node.get("image") in (FIRST, SECOND) and node.get("visible"):
                found.append(node["image"])
            for child in node.get("children") or []:
                walk(child)

        walk(self.order("tree")["scene"])
        assert len(found) == 1, "one prompt picture, not %s" % found
        return found[0]

    def end(self):
        self.process.stdin.write("quit\n")
        self.process.stdin.close()
        assert self.process.wait(timeout=20) == 0


def start(tool, server):
    """The prompt's picture once the start's lookup has asked `server` (or after two seconds without one)."""
    with tempfile.TemporaryDirectory() as folder:
        drive = Drive(tool, folder)
        try:
            drive.order("step 1")
            deadline = time.monotonic() + (10 if server else 2)
            while time.monotonic() < deadline and not (server and server.asked):
                time.sleep(0.05)
            time.sleep(0.5)  # the answer is read and the policy set on the lookup's own thread
            return drive.prompt()
        finally:
            drive.end()


def main():
    tool = sys.argv[1]
    failures = []

    def check(label, shown, expected):
        print("%s: %s" % (label, shown))
        if shown != expected:
            failures.append("%s: the prompt showed %s, not %s" % (label, shown, expected))

    server = ParamServer(ADDRESS, {"*/AdrCommentSet2": "%s=%s=1" % (CHANNEL, VERSION)}, KEY)
    try:
        check("policy 1 from the service", start(tool, server), SECOND)
        if not any(asked.endswith("/AdrCommentSet2") and not asked.startswith("/") for asked in server.asked):
            failures.append("the table was not asked under the app's package: %s" % server.asked)
    finally:
        server.stop()
    check("no service", start(tool, None), FIRST)
    for label, answer in (("another reply type", b"\x00\x01\x02\x10" + ("%s=%s=1" % (CHANNEL, VERSION)).encode()),
                          ("random bytes", bytes(range(7, 250, 3)))):
        server = ParamServer(ADDRESS, {}, KEY, answer=answer)
        try:
            check(label, start(tool, server), FIRST)
        finally:
            server.stop()
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
