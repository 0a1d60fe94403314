#!/usr/bin/env python3
"""Every screen that the driver's `open` knows, in English, Chinese and Japanese at 9:16 and in English at 3:4: no
text that the code writes stands outside the picture that holds it (a dialog's card, a row, a pill), so that a
longer translation or a moved label cannot run off its card unseen.

    text_in_cards_test.py DRIVE
"""
import concurrent.futures
import json
import os
import subprocess
import sys

FORMS = [("en", "720x1280"), ("zh", "720x1280"), ("ja", "720x1280"), ("en", "768x1024")]
# Game time a screen gets before it is read, so that opening animations end.
SETTLE_SECONDS = 1
# Text boxes are laid out in fractions of a unit.
SLACK = 1


def outside(box, card):
    x, y, w, h = box
    cx, cy, cw, ch = card
    return x < cx - SLACK or y < cy - SLACK or x + w > cx + cw + SLACK or y + h > cy + ch + SLACK


def strays(node, screen, card=None, found=None):
    """The visible texts under `node` that leave the nearest picture above them."""
    found = [] if found is None else found
    if not node.get("visible"):
        return found
    box = node.get("box")
    if node.get("text") and card is not None and box[2] > 0 and box[3] > 0 and outside(box, card["box"]):
        found.append(f"{screen}: {node['text'][:40]!r} at {box} leaves {card['image']} at {card['box']}")
    holder = node if node.get("image") else card
    for child in node.get("children", []):
        strays(child, screen, holder, found)
    return found


def check_form(drive, lang, size):
    app = subprocess.Popen([drive, "--lang", lang, "--size", size, "--seed", "1"], stdin=subprocess.PIPE,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def order(line):
        app.stdin.write(line + "\n")
        app.stdin.flush()
        answer = app.stdout.readline()
        if not answer:
            raise RuntimeError(f"the app ended on: {line}")
        return json.loads(answer)

    problems, texts = [], 0
    try:
        for screen in order("screens")["screens"]:
            if not order("open " + screen).get("ok"):
                problems.append(f"{screen}: not opened")
                continue
            order(f"step {SETTLE_SECONDS}")
            tree = order("tree")["scene"]
            problems += strays(tree, screen)
            texts += count_texts(tree)
            order("open CStartScene")
            order("step 0.5")
    finally:
        app.stdin.close()
        app.wait(timeout=60)
    return problems, texts


def count_texts(node):
    if not node.get("visible"):
        return 0
    return bool(node.get("text")) + sum(count_texts(child) for child in node.get("children", []))


def main():
    drive = sys.argv[1]
    with concurrent.futures.ThreadPoolExecutor(len(FORMS)) as pool:
        results = list(pool.map(lambda form: check_form(drive, *form), FORMS))
    failed = False
    for (lang, size), (problems, texts) in zip(FORMS, results):
        # A tree without texts would pass without checking anything.
        if texts < 50:
            print(f"{lang} {size}: only {texts} texts read")
            failed = True
        for problem in problems:
            print(f"{lang} {size}: {problem}")
            failed = True
    print("failed" if failed else "every text stands inside its picture")
    return 1 if failed else 0


if __name__ == "__main__":
    os.environ.setdefault("PIKE_NO_BUILD", "1")
    sys.exit(main())
