#!/usr/bin/env python3
"""The host's callbacks into the real core, through the host's own classes: an older version's AA progress handed
over by the host becomes the finished count and the current level, on the engine thread.

    host_callbacks_journey_test.py DRIVE
"""
import json
import os
import subprocess
import sys
import tempfile


def main():
    drive = sys.argv[1]
    script = [
        ("get TagOldFinished", lambda a: a["value"] is None),
        ("native passGameLevel 12", lambda a: a["ok"]),
        ("get TagOldFinished", lambda a: a["value"] == 12),
        ("get TagCurHurdle", lambda a: a["value"] == 12),
        ("native passGameLevel", lambda a: not a["ok"]),
        ("quit", lambda a: a["ok"]),
    ]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, PIKE_JAVA_OPTS="-Xcheck:jni")
        run = subprocess.run([drive, "--data", os.path.join(folder, "data")], input="".join(o + "\n" for o, _ in script),
                             capture_output=True, text=True, timeout=240, env=env)
    answers = run.stdout.splitlines()
    if run.returncode != 0 or len(answers) != len(script):
        failures.append("status %d, %d answers:\n%s\n%s" % (run.returncode, len(answers), run.stdout,
                                                            run.stderr[-3000:]))
    for (order, check), line in zip(script, answers):
        try:
            if not check(json.loads(line)):
                failures.append("%s -> %s" % (order, line[:400]))
        except Exception as e:
            failures.append("%s -> %s (%s)" % (order, line[:400], e))
    for word in ("UnsatisfiedLinkError", "WARNING in native method"):
        if word in run.stderr:
            failures.append(word + ":\n" + run.stderr[-3000:])
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
