#!/usr/bin/env python3
"""Every screen that the driver's `open` knows, in English, Chinese and Japanese at 9:16 and in English at 3:4: no
text that the code writes stands outside the picture that holds it (a dialog's card, a row, a pill), or outside the
picture it is laid over when it is not that picture's child (a ribbon on the same card, a card on the screen), or
against that picture's sides, so that a longer translation or a moved label cannot run off its card unseen. Texts are
measured by their boxes, as the driver reports them.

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
# A text keeps this far from the sides of the picture that holds it: closer, it reads as run against the edge (a
# number on the very end of a ribbon). A text's box is as wide as its words but taller than its letters, so above and
# below it need only stay inside, within the fraction of a unit that layout leaves. A picture that is itself the
# text, as a digit strip is, holds nothing.
INSET = 12
SLACK = 1


def outside(box, card):
    x, y, w, h = box
    cx, cy, cw, ch = card
    return x < cx + INSET or x + w > cx + cw - INSET or y < cy - SLACK or y + h > cy + ch + SLACK


def covers_screen(box, screen):
    return box[2] >= screen[2] * 0.95 and box[3] >= screen[3] * 0.9


def strays(node, screen, card=None, found=None, pictures=None, window=None, siblings=None):
    """The visible texts under `node` that leave the picture they stand on: the nearest picture above them in the
    tree, or, where that is the whole screen's (or there is none), the smallest picture under the text's middle, as
    for a label laid over a card that is its sibling."""
    found = [] if found is None else found
    if pictures is None:
        pictures, window = [], node["box"]
        collect(node, pictures)
        pictures = [p for p in pictures if not covers_screen(p["box"], window)]
    if not node.get("visible"):
        return found
    box = node.get("box")
    if node.get("text") and box[2] > 0 and box[3] > 0:
        holder = card if card is not None and not covers_screen(card["box"], window) else None
        if holder is None:
            holder = under(box, pictures)
        # A smaller picture beside it under its middle, such as a ribbon laid on the same card, holds it instead.
        laid = under(box, siblings or [])
        if laid is not None and (holder is None or area(laid) < area(holder)):
            holder = laid
        if holder is node:
            holder = None
        if holder is not None and outside(box, holder["box"]):
            found.append(f"{screen}: {node['text'][:40]!r} at {box} leaves {holder['image']} at {holder['box']}")
    holder = node if node.get("image") else card
    children = node.get("children", [])
    for child in children:
        beside = [c for c in children if c is not child and c.get("image") and c.get("visible")]
        strays(child, screen, holder, found, pictures, window, beside)
    return found


def collect(node, pictures):
    if not node.get("visible"):
        return
    if node.get("image"):
        pictures.append(node)
    for child in node.get("children", []):
        collect(child, pictures)


def area(picture):
    return picture["box"][2] * picture["box"][3]


def under(box, pictures):
    """The smallest of `pictures` that holds the middle of `box`, or None."""
    x, y = box[0] + box[2] / 2, box[1] + box[3] / 2
    holding = [p for p in pictures if p["box"][0] <= x <= p["box"][0] + p["box"][2]
               and p["box"][1] <= y <= p["box"][1] + p["box"][3]]
    return min(holding, key=lambda p: p["box"][2] * p["box"][3], default=None)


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


def rule_finds_strays():
    """The rule itself on small trees: a text leaving a card that holds it or that it is laid over, or run against
    its edge, is found; one inside its card, free on the screen, or a digit strip's own picture is not."""
    screen = [0, 0, 720, 1280]
    card = {"visible": True, "image": "card.png", "box": [100, 100, 200, 100], "children": []}

    def text(box):
        return {"visible": True, "text": "t", "box": box}

    cases = [
        ({"visible": True, "box": screen, "children": [dict(card, children=[text([250, 120, 80, 20])])]}, 1),
        ({"visible": True, "box": screen, "children": [card, text([250, 120, 80, 20])]}, 1),
        ({"visible": True, "box": screen, "children": [card, text([150, 120, 80, 20]), text([400, 600, 80, 20])]},
         0),
        ({"visible": True, "box": screen, "children": [card, text([102, 120, 80, 20])]}, 1),
        # On a card, over a ribbon laid beside it on the same card: inside the card, at the ribbon's very end.
        ({"visible": True, "box": screen, "children": [dict(card, children=[
            {"visible": True, "image": "ribbon.png", "box": [120, 110, 160, 40]}, text([124, 120, 40, 20])])]}, 1),
        ({"visible": True, "box": screen, "children": [card, dict(text([150, 120, 80, 20]), image="digits.png")]}, 0),
    ]
    return all(len(strays(tree, "case")) == expected for tree, expected in cases)


def main():
    drive = sys.argv[1]
    if not rule_finds_strays():
        print("the rule misses a text off its card")
        return 1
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
