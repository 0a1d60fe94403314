#!/usr/bin/env python3
"""The renderer's line art and coloured example of a small drawing."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "pictures")
sys.path.insert(0, TOOLS)
import palette  # noqa: E402
import raster  # noqa: E402

# Slanted lines and curves (grey edges when rendered), two overlapping shapes and a star whose points meet in
# specks too small to tap.
DRAWING = '''
from drawing import *

def draw(d):
    d.shape(circle(360, 360, 300), "#3a9fe0")
    d.subject(polygon([(160, 500), (360, 120), (560, 500)]), "#e05a3a")
    d.shape(star(360, 400, 80, 20, 12), "#f0d040", FINE)
'''


class RenderTest(unittest.TestCase):
    def test_line_art_is_black_and_white_and_the_example_fills_each_region_with_one_pen_colour(self):
        with tempfile.TemporaryDirectory() as tmp:
            program = os.path.join(tmp, "fixture.py")
            with open(program, "w") as f:
                f.write(DRAWING)
            line, example = os.path.join(tmp, "line.png"), os.path.join(tmp, "example.png")
            render = os.path.join(TOOLS, "render")
            subprocess.run([sys.executable, render, "line", program, line], check=True)
            subprocess.run([sys.executable, render, "example", program, example, "--line", line], check=True)
            _, _, colour, _, line_rows = raster.read_png(line)
            _, _, _, _, example_rows = raster.read_png(example)

        self.assertEqual(colour, 2)
        self.assertLessEqual(set(b"".join(line_rows)), {0, 255})
        grey = bytearray(b"".join(bytes(row[0::3]) for row in line_rows))
        regions = raster.Regions(grey)
        self.assertGreaterEqual(min(regions.areas), 40, "a speck survived")

        pixels = b"".join(example_rows)
        allowed = {bytes(c) for c in palette.SHADES} | {b"\xff\xff\xff"}
        seen = set()
        for runs in regions.runs_of():
            colours = {pixels[3 * (y * 720 + x):3 * (y * 720 + x) + 3] for y, x0, x1 in runs for x in (x0, x1 - 1)}
            self.assertEqual(len(colours), 1)
            self.assertLessEqual(colours, allowed)
            seen |= colours
        # Sky, triangle and star each keep a colour of their own.
        self.assertGreaterEqual(len(seen), 3)
        for y in range(720):
            for x in range(0, 720, 7):
                if grey[y * 720 + x] == 0:
                    self.assertEqual(pixels[3 * (y * 720 + x):3 * (y * 720 + x) + 3], b"\x00\x00\x00")


if __name__ == "__main__":
    unittest.main()
