#!/usr/bin/env python3
"""The picture checker against small line-art fixtures, each broken in one way."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "pictures")
sys.path.insert(0, TOOLS)
import raster  # noqa: E402

SIZE = raster.SIZE


def grid(step=80, line=6):
    """A 720 square cut into (720 / step) squared cells by lines of the given width."""
    grey = bytearray([raster.WHITE]) * (SIZE * SIZE)
    for y in range(SIZE):
        for x in range(SIZE):
            if x % step < line or y % step < line or x >= SIZE - line or y >= SIZE - line:
                grey[y * SIZE + x] = raster.BLACK
    return grey


def mask(x0, y0, x1, y1):
    grey = bytearray([raster.WHITE]) * (SIZE * SIZE)
    for y in range(y0, y1):
        grey[y * SIZE + x0:y * SIZE + x1] = bytes(x1 - x0)
    return grey


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def write(self, name, grey, rgb=None, size=SIZE):
        path = os.path.join(self.dir.name, name)
        raster.write_rgb_png(path, size, size, rgb if rgb is not None else raster.grey_to_rgb(grey))
        return path

    def run_check(self, picture, silhouette=None):
        args = [sys.executable, os.path.join(TOOLS, "check"), picture, "--name", "fixture"]
        if silhouette:
            args += ["--silhouette", silhouette]
        result = subprocess.run(args, capture_output=True, text=True)
        return result.returncode, result.stderr

    def test_sound_grid_passes_with_a_closed_subject(self):
        picture = self.write("good.png", grid())
        # The subject covers whole cells, its edge running inside the lines.
        subject = self.write("subject.png", mask(83, 83, 323, 323))
        self.assertEqual(self.run_check(picture, subject), (0, ""))

    def test_refusals_name_the_picture_and_the_fault(self):
        grey_pixel = raster.grey_to_rgb(grid())
        grey_pixel[3 * (100 * SIZE + 100):3 * (100 * SIZE + 100) + 3] = b"\x90\x90\x90"
        thin = grid()
        for y in range(40, 680):
            thin[y * SIZE + 40:y * SIZE + 42] = b"\x00\x00"
        cases = [
            ("wrong size", self.write("small.png", None, bytes(700 * 700 * 3), size=700), None, "700 by 700"),
            ("grey edge pixel", self.write("grey.png", None, grey_pixel), None, "grey pixel (144, 144, 144) at (100, 100)"),
            ("thin line", self.write("thin.png", thin), None, "thinner than 3"),
            ("too few regions", self.write("few.png", grid(step=240)), None, "9 regions"),
            ("too many regions", self.write("many.png", grid(step=30)), None, "576 regions"),
            ("outline gap", self.write("leak.png", grid()), self.write("s.png", mask(100, 100, 300, 300)), "leaks"),
        ]
        for label, picture, silhouette, reason in cases:
            with self.subTest(label):
                code, message = self.run_check(picture, silhouette)
                self.assertEqual(code, 1)
                self.assertIn("picture fixture", message)
                self.assertIn(reason, message)

    def test_rgba_is_refused(self):
        path = os.path.join(self.dir.name, "alpha.png")
        subprocess.run(["convert", "-size", "720x720", "xc:white", "-alpha", "on", "PNG32:" + path], check=True)
        code, message = self.run_check(path)
        self.assertEqual(code, 1)
        self.assertIn("not 8-bit RGB", message)


if __name__ == "__main__":
    unittest.main()
