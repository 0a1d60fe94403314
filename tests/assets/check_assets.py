"""Checks the packaged resources against their tables: every file made, at its size, the same bytes each time, and
sounds that start and end in silence. Also checks that words are fitted to their box, or refused.
  check_assets.py ASSETS_DIR RES_DIR"""

import os
import struct
import sys
import tempfile
import unittest
import wave

ASSETS, RES = (os.path.abspath(p) for p in sys.argv[1:3])
sys.path.insert(0, os.path.join(os.path.dirname(ASSETS), "tools", "assets"))
from hpassets import png, svg, table  # noqa: E402


def every_output():
    for area in table.areas(ASSETS):
        for entry, lang, rel in table.outputs(ASSETS, area):
            yield area, entry, lang, rel


class Outputs(unittest.TestCase):
    def test_every_listed_file_is_made_at_its_size(self):
        for area, entry, lang, rel in every_output():
            full = os.path.join(RES, rel)
            with self.subTest(rel):
                self.assertTrue(os.path.getsize(full) > 0, "missing or empty")
                if isinstance(entry, table.Image) and rel.endswith(".png"):
                    self.assertEqual(png.trimmed_size(full), entry.size)
                elif rel.endswith(".jpg"):
                    with open(full, "rb") as f:
                        self.assertEqual(f.read(2), b"\xff\xd8")

    def test_remaking_gives_the_same_bytes(self):
        # One of each kind: a picture with words, one without, a JPEG, a WAV and an MP3.
        kinds = {}
        for area, entry, lang, rel in every_output():
            kind = (os.path.splitext(rel)[1], lang is None)
            kinds.setdefault(kind, (area, entry, lang, rel))
        with tempfile.TemporaryDirectory() as tmp:
            for area, entry, lang, rel in kinds.values():
                with self.subTest(rel):
                    again = os.path.join(tmp, os.path.basename(rel))
                    table.render(ASSETS, area, entry.path, lang, again)
                    with open(again, "rb") as a, open(os.path.join(RES, rel), "rb") as b:
                        self.assertEqual(a.read(), b.read())

    def test_sounds_start_and_end_in_silence(self):
        for area, entry, lang, rel in every_output():
            if not isinstance(entry, table.Sound):
                continue
            with self.subTest(rel):
                if rel.endswith(".wav"):
                    with wave.open(os.path.join(RES, rel)) as w:
                        frames = w.readframes(w.getnframes())
                    samples = [v / 32767 for (v,) in struct.iter_unpack("<h", frames)]
                else:
                    samples = entry.maker()
                self.assertLess(len(samples) / 44100, 30, "a sound, not a song")
                if entry.loop:
                    # A loop may start loud, but its last sample must lead into its first.
                    self.assertLess(abs(samples[-1] - samples[0]), 0.02)
                else:
                    self.assertLess(max(abs(s) for s in samples[:8]), 0.01)
                    self.assertLess(max(abs(s) for s in samples[-8:]), 0.01)


class Trimmed(unittest.TestCase):
    """A picture cut to what it shows lies on a grid of 8 within the whole, and its cut edges are 8 clear pixels deep
    (so its first smaller levels, which the sprite reads drawn smaller, hold what the whole picture's would); cutting
    a clear picture, or one with nothing to cut, keeps it whole."""

    def test_built_cuts_lie_on_the_grid_with_clear_edges(self):
        cuts = 0
        for area, entry, lang, rel in every_output():
            if not (isinstance(entry, table.Image) and entry.trim):
                continue
            full = os.path.join(RES, rel)
            fw, fh, left, top = (int(v) for v in png.text(full)["trim"].split())
            width, height, channels, rows = png.read(full)
            right, bottom = left + width, top + height
            cuts += 1
            with self.subTest(rel):
                self.assertEqual((left % 8, top % 8), (0, 0))
                self.assertTrue(right % 8 == 0 or right == fw)
                self.assertTrue(bottom % 8 == 0 or bottom == fh)
                edges = []
                if left > 0:
                    edges += [row[3:8 * 4:4] for row in rows]
                if right < fw:
                    edges += [row[(width - 8) * 4 + 3::4] for row in rows]
                if top > 0:
                    edges += [row[3::4] for row in rows[:8]]
                if bottom < fh:
                    edges += [row[3::4] for row in rows[-8:]]
                self.assertFalse(any(any(alphas) for alphas in edges))
        self.assertGreater(cuts, 0)

    def test_cutting_keeps_every_visible_pixel(self):
        def picture(visible):
            return [bytearray(b"".join(bytes((x, y, 7, 255 if (x, y) in visible else 0)) for x in range(40)))
                    for y in range(30)]

        with tempfile.TemporaryDirectory() as tmp:
            source, out = os.path.join(tmp, "a.png"), os.path.join(tmp, "b.png")
            for visible, box in (({(17, 9), (22, 12)}, (8, 0, 32, 24)), ({(39, 29)}, (24, 16, 40, 30)),
                                 (set(), None), ({(0, 0), (39, 29)}, None)):
                with self.subTest(visible=sorted(visible)):
                    png.write_rgba(source, 40, 30, picture(visible))
                    png.trim(source, out)
                    width, height, _, rows = png.read(out)
                    if box is None:
                        self.assertNotIn("trim", png.text(out))
                        self.assertEqual((width, height), (40, 30))
                        continue
                    self.assertEqual(png.text(out)["trim"], f"40 30 {box[0]} {box[1]}")
                    self.assertEqual((width, height), (box[2] - box[0], box[3] - box[1]))
                    whole = picture(visible)
                    for y in range(height):
                        self.assertEqual(rows[y], whole[box[1] + y][box[0] * 4:box[2] * 4])


class Windows(unittest.TestCase):
    """Pictures that lie above others must be clear where the picture below shows, and opaque where they crop it."""

    # file, points that must be clear, points that must be opaque; pixels of the file, y down.
    CASES = [
        # The canvas backdrop crops a zoomed picture to design y 463..1183, which is y 97..817 here.
        ("vorn_family_coloring/pub/draw_pic/bg.png", [(360, 98), (5, 457), (715, 816)],
         [(360, 92), (360, 822), (360, 1270), (5, 40)]),
        # A hub cell's picture (270 across at (176.5, 214) of a 360 by 370 cell) shows through its frame.
        ("vorn_family_coloring/pub/choose/fm.png", [(24, 14), (294, 284), (159, 150)], [(163, 330), (12, 178)]),
        # A work (470 across at (331, 370) of a 668 cell) and a works slot (432 across, centred).
        ("vorn_family_coloring/pub/choose/fm2.png", [(96, 63), (565, 532)], [(334, 600)]),
        ("vorn_family_coloring/pub/draw_pic/save/fm.png", [(24, 24), (455, 455)], [(240, 462), (16, 240)]),
    ]

    def test_windows_are_clear_and_edges_opaque(self):
        for name, clear, opaque in self.CASES:
            width, height, channels, rows = png.read(os.path.join(RES, name))
            self.assertEqual(channels, 4, name)
            for x, y in clear:
                with self.subTest(name, clear=(x, y)):
                    self.assertEqual(rows[y][x * 4 + 3], 0)
            for x, y in opaque:
                with self.subTest(name, opaque=(x, y)):
                    self.assertEqual(rows[y][x * 4 + 3], 255)

    def test_tinted_pictures_are_white(self):
        # Pens and shades take the code's tint, so their faces must be pure white.
        for name in ("color/color_block.png", "color/block.png"):
            width, height, channels, rows = png.read(os.path.join(RES, "vorn_family_coloring/pub", name))
            with self.subTest(name):
                centre = rows[height // 2][(width // 2) * channels:(width // 2) * channels + 4]
                self.assertEqual(bytes(centre), b"\xff\xff\xff\xff")
                self.assertLessEqual(width, 90 if "color_block" in name else 45)


class Fitting(unittest.TestCase):
    CASES = [
        # words, box width, box height, largest size, lang, expected lines
        ("OK", 200, 80, 40, "en", ["OK"]),
        ("Save to my works", 200, 100, 40, "en", ["Save to", "my works"]),
        ("保存到相册里面去吧", 150, 100, 40, "zh", None),  # breaks anywhere in Chinese
        ("ストアで評価しよう", 160, 100, 40, "ja", None),
    ]

    def test_words_fit_their_box(self):
        from hpassets import font

        face = font.load(svg.WORD_FONT)
        for words, w, h, size, lang, expected in self.CASES:
            with self.subTest(words):
                s, lines = svg.layout_lines(words, w, h, size, lang)
                self.assertLessEqual(s, size)
                self.assertTrue(all(face.width(line, s) <= w for line in lines))
                self.assertEqual("".join(lines).replace(" ", ""), words.replace(" ", ""))
                if expected:
                    self.assertEqual(lines, expected)

    def test_words_that_cannot_fit_are_refused(self):
        for words, w, h in [("Supercalifragilistic", 60, 40), ("Two words", 40, 200)]:
            with self.subTest(words), self.assertRaises(svg.TextDoesNotFit):
                svg.layout_lines(words, w, h, 40, "en")

    def test_words_of_low_contrast_are_refused(self):
        sys.path.insert(0, os.path.join(ASSETS, "kit"))
        import theme

        self.assertRaises(ValueError, theme.readable, "#FFFFFF", theme.TEAL)
        self.assertEqual(theme.readable(theme.INK, theme.PAPER), theme.INK)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
