#!/usr/bin/env python3
"""Drives the host end to end on the stand-in core: every order of the driver gets one line of JSON back."""
import json
import os
import subprocess
import sys
import tempfile
import zlib


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def find(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def main():
    drive = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        shot = os.path.join(folder, "home.png")
        data = os.path.join(folder, "data")
        # (order, check of the answer)
        script = [
            # The first order, even one that the host answers itself, finds the home screen running.
            ("host", lambda a: {"method": "showHintStatic", "args": ["Welcome to the test home"]} in a["calls"]),
            ("stats", lambda a: a["scene_stack"] == 1 and a["missing_assets"] == 0 and "live_objects" in a
             and "texture_bytes" in a),
            ("tree", lambda a: a["scene"]["name"] == "TestHome"
             and find(a["scene"], "HostToast") is not None),
            ("host", lambda a: a["calls"] == []),
            ("shot " + shot, lambda a: a["ok"] and png_size(shot) == (720, 1280)),
            ("screens", lambda a: "EngineTestScene" in a["screens"]),
            ("open EngineTestScene", lambda a: a["ok"]),
            ("open NoSuchScene", lambda a: not a["ok"] and "NoSuchScene" in a["error"]),
            ("tap 360 210", lambda a: a["ok"]),
            ("tree", lambda a: find(a["scene"], "status")["text"] == "Button pressed"),
            ("down 0 100.5 100 1 600 100", lambda a: a["ok"]),
            ("move 0 120 100 1 580 100", lambda a: a["ok"]),
            ("up 0 120 100", lambda a: a["ok"]),
            ("cancel 1 580 100", lambda a: a["ok"]),
            ("tree", lambda a: find(a["scene"], "status")["text"] == "Tapped at 120, 100"),
            ("down 0 1 2 0 3 4", lambda a: not a["ok"]),
            ("tap x 1", lambda a: not a["ok"]),
            ("key back", lambda a: a["ok"]),
            ("tree", lambda a: find(a["scene"], "status")["text"] == "Back key"),
            ("type hello", lambda a: not a["ok"] and "keyboard" in a["error"]),
            ("native nativeAfterVideo 1", lambda a: a["ok"]),
            ("tree", lambda a: find(a["scene"], "status")["text"] == "video 1 on host"),
            ("native nativeGetTotalUserGold", lambda a: a["value"] == 300),
            ("native nativeChangeUserGold -50", lambda a: a["value"] is True),
            ("native nativeAfterVideo", lambda a: not a["ok"]),
            ("native nothing 1", lambda a: not a["ok"]),
            ("set TagSound true", lambda a: a["ok"]),
            ("get TagSound", lambda a: a["value"] is True),
            ("set User_Gold 120", lambda a: a["ok"]),
            ("get User_Gold", lambda a: a["value"] == 120),
            ("get absent", lambda a: a["value"] is None),
            ("step 5", lambda a: a["ok"]),
            # The toast of the start has gone after five seconds of game time.
            ("tree", lambda a: find(a["scene"], "HostToast") is None),
            ("step -1", lambda a: not a["ok"]),
            ("wait 0.1", lambda a: a["ok"]),
            ("clock 86400", lambda a: a["ok"]),
            ("background", lambda a: a["ok"]),
            ("foreground", lambda a: a["ok"]),
            ("frame", lambda a: a["seconds"] > 0),
            ("frobnicate", lambda a: not a["ok"]),
            ("quit", lambda a: a["ok"]),
        ]
        orders = "".join(order + "\n" for order, _ in script)
        run = subprocess.run([drive, "--data", data, "--seed", "7"], input=orders, capture_output=True, text=True,
                             timeout=240)
        answers = run.stdout.splitlines()
        if run.returncode != 0:
            failures.append("status %d\n%s" % (run.returncode, run.stderr[-3000:]))
        if len(answers) != len(script):
            failures.append("%d answers to %d orders:\n%s\n%s" % (len(answers), len(script), run.stdout,
                                                                  run.stderr[-3000:]))
        for (order, check), line in zip(script, answers):
            try:
                answer = json.loads(line)
                if not isinstance(answer.get("ok"), bool) or not check(answer):
                    failures.append("%s -> %s" % (order, line[:400]))
            except Exception as e:  # a malformed answer or a failing check
                failures.append("%s -> %s (%s)" % (order, line[:400], e))
        if "WARNING in native method" in run.stderr:
            failures.append("the VM's JNI checks warned:\n" + run.stderr[-3000:])

        # A second start keeps the data folder's settings.
        again = subprocess.run([drive, "--data", data], input="get User_Gold\n", capture_output=True, text=True,
                               timeout=120)
        if json.loads(again.stdout.splitlines()[0]).get("value") != 120:
            failures.append("the store was not kept: " + again.stdout)
        # A bad config stops the start with file, line and reason.
        config = os.path.join(folder, "bad.conf")
        with open(config, "w") as f:
            f.write("score_server = 127.0.3.1\nframe_key = 42\n")
        bad = subprocess.run([drive, "--config", config], input="", capture_output=True, text=True, timeout=120)
        if bad.returncode == 0 or config + ":2: frame_key" not in bad.stderr:
            failures.append("bad config: status %d, %s" % (bad.returncode, bad.stderr[-500:]))

        # The back key on the stand-in's home asks the host to quit: the question shows in the window, "Keep
        # playing" closes it and "Quit" ends the app with status 0.
        dialog = [
            ("key back", lambda a: a["ok"]),
            ("tree", lambda a: find(a["scene"], "HostQuitDialog") is not None
             and find(a["scene"], "HostQuitYes")["touch"] and find(a["scene"], "HostQuitStay")["touch"]),
            ("tap 195 528", lambda a: a["ok"]),
            ("tree", lambda a: find(a["scene"], "HostQuitDialog") is None),
            ("key back", lambda a: a["ok"]),
            ("tap 465 528", lambda a: a["ok"]),
        ]
        run = subprocess.run([drive, "--data", data], input="".join(o + "\n" for o, _ in dialog), capture_output=True,
                             text=True, timeout=120)
        answers = run.stdout.splitlines()
        if run.returncode != 0 or len(answers) != len(dialog):
            failures.append("quit question: status %d, %s" % (run.returncode, run.stdout))
        for (order, check), line in zip(dialog, answers):
            if not check(json.loads(line)):
                failures.append("%s -> %s" % (order, line[:400]))

    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
