#!/usr/bin/env python3
"""Walks the promotion pages through the driver against the loopback promotion servers: the recommended apps'
icons are downloaded once and then come from the cache; a name and a referrer each pay once; the invite page pays
its referrals once.

    promotion_journey_test.py DRIVE SERVERS_SCRIPT
"""
import json
import os
import subprocess
import sys
import tempfile
import threading

ADDRESS = "127.0.10.31"
HTTP_PORT = 8742
KEY = "0x3c5a1e77"
REFERRALS = 3
START_COINS = 300


class Servers:
    def __init__(self, script):
        self.process = subprocess.Popen([sys.executable, script, ADDRESS, str(HTTP_PORT), "--key", KEY,
                                         "--referrals", str(REFERRALS)], stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        assert self.process.stdout.readline().strip() == "ready", "the servers did not start"
        self.lines = []
        threading.Thread(target=self.collect, daemon=True).start()

    def collect(self):
        for line in self.process.stderr:
            self.lines.append(line.strip())

    def count(self, prefix):
        return sum(1 for line in list(self.lines) if line.startswith(prefix))

    def stop(self):
        self.process.kill()
        self.process.wait()


class Drive:
    def __init__(self, drive, data, config):
        self.process = subprocess.Popen([drive, "--data", data, "--config", config, "--lang", "en"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def order(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        assert answer["ok"], f"{line}: {answer}"
        return answer

    def nodes(self):
        found = []

        def walk(node):
            found.append(node)
            for child in node.get("children") or []:
                walk(child)

        walk(self.order("tree")["scene"])
        return found

    def find(self, image):
        return [n for n in self.nodes() if n.get("image") == image and n.get("visible")]

    def tap(self, image):
        shown = self.find(image)
        assert shown, f"nothing shows {image}"
        x, y, w, h = shown[0]["box"]
        self.order(f"tap {x + w / 2} {y + h / 2}")

    def text_of(self, image):
        shown = self.find(image)
        assert shown, f"nothing shows {image}"
        return shown[0]["text"]

    def coins(self):
        # The dial's counter shows the player's coins.
        self.order("open CLuckyDial")
        self.order("step 0.5")
        return int(self.text_of("LuckyDial/CLDlb.png"))

    def quit(self):
        self.process.stdin.write("quit\n")
        self.process.stdin.close()
        self.process.wait(timeout=60)


def answer_box(drive, text):
    """Types into the open input box and presses its OK."""
    drive.order("step 0.3")
    drive.tap("InputBox/CFRbg2.png")
    drive.order(f"type {text}")
    drive.tap("InputBox/CFRbtok.png")
    drive.order("step 0.3")
    drive.order("wait 0.5")  # the score server answers in real time


def main():
    drive_tool, servers_script = sys.argv[1], sys.argv[2]
    servers = Servers(servers_script)
    failures = []
    try:
        with tempfile.TemporaryDirectory() as data:
            config = os.path.join(data, "servers.conf")
            with open(config, "w") as out:
                out.write(f"app_list_server = {ADDRESS}\nscore_server = {ADDRESS}\nframe_key = {KEY}\n")
            drive = Drive(drive_tool, os.path.join(data, "app"), config)

            drive.order("open CMoreExcitingScene")
            # Downloads answer in real time; a slow machine gets up to twenty seconds for all four icons to be asked
            # for and shown.
            for _ in range(40):
                drive.order("wait 0.5")
                icons = [n for n in drive.nodes() if n.get("name") == "Litimg" and n.get("image")]
                downloads = servers.count("icon request")
                if len(icons) == 4 and downloads >= 4:
                    break
            if downloads != 4 or len(icons) != 4:
                failures.append(f"first visit: {downloads} downloads for {len(icons)} rows")
            drive.order("key back")
            drive.order("open CMoreExcitingScene")
            drive.order("wait 0.5")  # the list comes in real time; the icons then come from the cache
            cached = [n for n in drive.nodes() if n.get("name") == "Litimg" and n.get("image")]
            if servers.count("icon request") != downloads or len(cached) != 4:
                failures.append(f"second visit: {servers.count('icon request') - downloads} downloads, "
                                f"{len(cached)} icons from the cache")
            drive.order("key back")

            drive.order("open CGainCoinScene")
            drive.order("step 0.3")
            # Each way is taken, then tapped again once it is done: a done way opens no box.
            for way, text in (("Name", "Pike"), ("Commend", "1234")):
                for picture in (f"GainCoinScene/{way}.png", f"GainCoinScene/{way}Dark.png"):
                    drive.tap(picture)
                    drive.order("step 0.3")
                    if drive.find("InputBox/CFRbg2.png"):
                        answer_box(drive, text)
            if not drive.find("GainCoinScene/NameDark.png") or not drive.find("GainCoinScene/CommendDark.png"):
                failures.append("the name and referrer buttons are not marked done")
            if servers.count("score: rename") != 1 or servers.count("score: referrer") != 1:
                failures.append(f"{servers.count('score: rename')} renames and "
                                f"{servers.count('score: referrer')} referrers sent")
            drive.order("key back")
            paid = drive.coins()
            if paid != START_COINS + 100 + 150:
                failures.append(f"a name and a referrer paid {paid - START_COINS}")

            drive.order("open CShareScene")
            drive.order("step 0.3")
            claimable = [n["text"] for n in drive.find("ShareScene/Numbers.png")]
            if str(REFERRALS * 300) not in claimable:
                failures.append(f"the invite page offers {claimable}")
            drive.tap("ShareScene/GainCoin.png")
            drive.tap("ShareScene/GainCoin.png")
            drive.order("key back")
            drive.order("open CShareScene")
            drive.order("step 0.3")
            again = [n["text"] for n in drive.find("ShareScene/Numbers.png")]
            if str(REFERRALS * 300) in again:
                failures.append(f"the referrals are offered again: {again}")
            drive.order("key back")
            claimed = drive.coins()
            if claimed != paid + REFERRALS * 300:
                failures.append(f"the claim paid {claimed - paid}")
            drive.quit()
    finally:
        servers.stop()
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
