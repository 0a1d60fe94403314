"""Advance widths read straight from installed font files, so that words can be fitted to their box."""

import functools
import struct


class Font:
    """One face of a TrueType or OpenType file (the first face of a collection)."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        base = 0
        if self.data[:4] == b"ttcf":
            base = struct.unpack_from(">I", self.data, 12)[0]
        count = struct.unpack_from(">H", self.data, base + 4)[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, base + 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (offset, length)
        self.units = struct.unpack_from(">H", self.data, self._table("head") + 18)[0]
        self.metric_count = struct.unpack_from(">H", self.data, self._table("hhea") + 34)[0]
        self.cmap = self._read_cmap()

    def _table(self, tag):
        if tag not in self.tables:
            raise ValueError(f"font has no {tag} table")
        return self.tables[tag][0]

    def _read_cmap(self):
        start = self._table("cmap")
        count = struct.unpack_from(">H", self.data, start + 2)[0]
        best = None
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, start + 4 + 8 * i)
            fmt = struct.unpack_from(">H", self.data, start + offset)[0]
            if platform in (0, 3) and fmt in (4, 12) and (best is None or fmt > best[0]):
                best = (fmt, start + offset)
        if best is None:
            raise ValueError("font has no Unicode character map")
        return self._cmap12(best[1]) if best[0] == 12 else self._cmap4(best[1])

    def _cmap4(self, at):
        segs = struct.unpack_from(">H", self.data, at + 6)[0] // 2
        ends = struct.unpack_from(f">{segs}H", self.data, at + 14)
        starts = struct.unpack_from(f">{segs}H", self.data, at + 16 + 2 * segs)
        deltas = struct.unpack_from(f">{segs}h", self.data, at + 16 + 4 * segs)
        range_at = at + 16 + 6 * segs
        ranges = struct.unpack_from(f">{segs}H", self.data, range_at)
        table = {}
        for i in range(segs):
            for code in range(starts[i], ends[i] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[i] == 0:
                    glyph = (code + deltas[i]) & 0xFFFF
                else:
                    where = range_at + 2 * i + ranges[i] + 2 * (code - starts[i])
                    glyph = struct.unpack_from(">H", self.data, where)[0]
                    if glyph:
                        glyph = (glyph + deltas[i]) & 0xFFFF
                if glyph:
                    table[code] = glyph
        return table

    def _cmap12(self, at):
        groups = struct.unpack_from(">I", self.data, at + 12)[0]
        table = {}
        for i in range(groups):
            first, last, glyph = struct.unpack_from(">III", self.data, at + 16 + 12 * i)
            for code in range(first, last + 1):
                table[code] = glyph + code - first
        return table

    def has(self, char):
        return ord(char) in self.cmap

    def advance(self, char):
        glyph = self.cmap.get(ord(char), 0)
        index = min(glyph, self.metric_count - 1)
        return struct.unpack_from(">H", self.data, self._table("hmtx") + 4 * index)[0]

    def width(self, text, size):
        """Width of one line in pixels at the given size (advance widths, no kerning)."""
        return sum(self.advance(c) for c in text) * size / self.units


@functools.lru_cache(maxsize=None)
def load(path):
    return Font(path)
