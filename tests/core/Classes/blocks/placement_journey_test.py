#!/usr/bin/env python3
"""Plays the placement game by touches as a new player: the three guide steps on the prepared board, then pieces
until none fits, the continue declined, and the end dialog showing the share of players beaten that a loopback score
server answered; the replay starts an empty board."""
import os
import random
import sys
import tempfile

import rank_journey_test as journey

journey.ADDRESS = "127.0.6.22"
CELL = 63
# The lower left corner of cell (0, 0) on the screen.
BOARD_X, BOARD_Y = 45, 352
OFFERED_SCALE = 0.56


def layer(scene):
    return next(c for c in scene["children"] if c["class"] == "FreeScene")


def board(scene):
    picture = next(c for c in layer(scene)["children"] if c.get("image") == "main/ico_game_bg.png")
    cells = {}
    for cell in picture.get("children", []):
        image = cell.get("image") or ""
        x, y, w, _ = cell["box"]
        if image.startswith("cell/") and image[5:-4].isdigit() and abs(w - CELL) < 2:
            cells[(round((y - BOARD_Y) / CELL), round((x - BOARD_X) / CELL))] = int(image[5:-4])
    return cells


def offered(scene):
    """The resting pieces, each with its cells in its own rows and columns, first cell first."""
    pieces = []
    for holder in layer(scene)["children"]:
        cells = holder.get("children", [])
        if holder["class"] != "ColorLayer" or not cells:
            continue
        x, y, w, h = holder["box"]
        cols, rows = round(w / (CELL * OFFERED_SCALE)), round(h / (CELL * OFFERED_SCALE))
        if abs(w - cols * CELL * OFFERED_SCALE) > 3:
            continue  # still sliding in
        cx, cy = x + w / 2, y + h / 2
        width, height = cols * CELL, rows * CELL
        shape = []
        for cell in cells:
            kx, ky, kw, kh = cell["box"]
            shape.append((round(((ky + kh / 2 - cy) / OFFERED_SCALE + height / 2 - CELL / 2) / CELL),
                          round(((kx + kw / 2 - cx) / OFFERED_SCALE + width / 2 - CELL / 2) / CELL)))
        pieces.append({"x": cx - width / 2, "y": cy - height / 2, "w": width, "h": height, "cells": shape})
    return sorted(pieces, key=lambda p: p["x"])


def fits(cells, piece, origin):
    return all(0 <= origin[0] + r < 10 and 0 <= origin[1] + c < 10 and cells.get((origin[0] + r, origin[1] + c)) == 0
               for r, c in piece["cells"])


def drop(drive, piece, origin):
    """Drags the piece so that its cells start at `origin`: the finger keeps its offset from the piece's corner, and
    the piece rides above the finger by its lift, so the piece's corner ends on the origin's corner."""
    corner = (BOARD_X + origin[1] * CELL, BOARD_Y + origin[0] * CELL)
    grab = (piece["x"] + piece["w"] / 2, piece["y"] + 10)
    lift = int(piece["h"] * OFFERED_SCALE * 0.5) if piece["h"] > 2 * CELL else int(2 * CELL * OFFERED_SCALE)
    to = (corner[0] + piece["w"] / 2, corner[1] - lift)
    drive.order("down 0 %f %f" % grab)
    drive.order("move 0 %f %f" % ((grab[0] + to[0]) / 2, (grab[1] + to[1]) / 2))
    drive.order("move 0 %f %f" % to)
    drive.order("up 0 %f %f" % to)
    drive.order("step 1.2")


def dialog(scene, name):
    return next((n for n in journey.nodes(scene) if n["class"] == name), None)


def tap(drive, node):
    x, y, w, h = node["box"]
    drive.order("tap %f %f" % (x + w / 2, y + h / 2))


def main():
    server = journey.ScoreServer()
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        config = os.path.join(folder, "loopback.conf")
        with open(config, "w") as f:
            f.write("score_server = %s\nframe_key = 0x%08x\n" % (journey.ADDRESS, journey.KEY))
        drive = journey.Drive(sys.argv[1], os.path.join(folder, "data"), config)
        home = drive.scene()
        drive.order("host")
        tap(drive, next(n for n in journey.nodes(home) if n.get("image") == "draw_start/drag.png"))

        def banners():
            return [c for c in drive.order("host")["calls"] if c["method"] == "showBannerStatic"]
        # The home screen fades for a second; the banner waits until the game is wholly on screen.
        drive.order("step 0.7")
        if banners():
            failures.append("the banner showed while the game was still fading in")
        drive.order("step 0.8")
        if len(banners()) != 1:
            failures.append("the banner did not show once when the fade had cleared")
        for origin in [(0, 1), (0, 5), (2, 5)]:
            drop(drive, offered(drive.scene())[0], origin)
        if any(board(drive.scene()).values()):
            failures.append("the guide's three steps did not clear the prepared board")
        chance = random.Random(5)
        for _ in range(120):
            scene = drive.scene()
            if dialog(scene, "CFreeAlive") or dialog(scene, "CFreeOver"):
                break
            cells = board(scene)
            moves = [(p, (r, c)) for p in offered(scene) for r in range(10) for c in range(10)
                     if fits(cells, p, (r, c))]
            if not moves:
                drive.order("step 2.5")
                continue
            drop(drive, *chance.choice(moves))
        offer = dialog(drive.scene(), "CFreeAlive")
        if not offer:
            failures.append("no continue was offered at the first dead end")
        else:
            tap(drive, next(n for n in journey.nodes(offer) if n.get("image") == "pasue/ico_alive_no.png"))
        if not journey.share_shown(drive, lambda scene: dialog(scene, "CFreeOver")):
            failures.append("the end dialog did not show 75 (commands seen: %s)" % server.commands)
        else:
            drive.order("step 1.2")  # the panel slides in
            over = dialog(drive.scene(), "CFreeOver")
            tap(drive, next(n for n in journey.nodes(over) if n.get("image") == "common/ico_replay.png"))
            drive.order("step 1")
            scene = drive.scene()
            if dialog(scene, "CFreeOver") or any(board(scene).values()) or len(offered(scene)) != 3:
                failures.append("the replay did not start an empty board with three pieces")
        drive.order("quit")
        drive.process.wait(timeout=30)
    return journey.verdict(server, failures)


if __name__ == "__main__":
    sys.exit(main())
