"""Binary picture rasters: PNG in and out, thresholding and region labelling.

Line art is held as one bytearray per picture, one byte per pixel: 0 for a line pixel, 255 for white. Regions are
the 4-connected components of white pixels, found over runs of white so that a 720 by 720 picture labels in a
fraction of a second without any imaging library.
"""

import struct
import subprocess
import zlib

SIZE = 720
BLACK = 0
WHITE = 255
# A channel below this makes a pixel a line pixel for the canvas's fill.
LINE_LIMIT = 44


class PngError(Exception):
    pass


def read_png(path):
    """Returns (width, height, colour_type, bit_depth, rows) with rows as bytes per row (unfiltered)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise PngError("not a PNG file")
    pos = 8
    header = None
    idat = []
    while pos + 8 <= len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if len(body) != length:
            raise PngError("truncated chunk")
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    if header is None:
        raise PngError("no header")
    width, height, depth, colour, _, _, interlace = header
    if interlace:
        raise PngError("interlaced")
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour)
    if channels is None or depth != 8:
        return width, height, colour, depth, None
    try:
        raw = zlib.decompress(b"".join(idat))
    except zlib.error as e:
        raise PngError(f"bad image data: {e}")
    stride = width * channels
    if len(raw) != height * (stride + 1):
        raise PngError("image data has the wrong length")
    rows = []
    prev = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        row = bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                row[i] = (row[i] + row[i - channels]) & 255
        elif kind == 2:
            for i in range(stride):
                row[i] = (row[i] + prev[i]) & 255
        elif kind == 3:
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                row[i] = (row[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = row[i - channels] if i >= channels else 0
                b = prev[i]
                c = prev[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                row[i] = (row[i] + pred) & 255
        elif kind != 0:
            raise PngError(f"unknown filter {kind}")
        rows.append(bytes(row))
        prev = row
    return width, height, colour, depth, rows


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def write_rgb_png(path, width, height, rgb):
    """Writes 8-bit RGB without alpha and without any time or text chunk, so the same pixels give the same bytes."""
    stride = width * 3
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        raw += rgb[y * stride:(y + 1) * stride]
    png = b"\x89PNG\r\n\x1a\n"
    png += _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def render_svg(svg_text, size=SIZE):
    """Renders SVG over white and returns its RGB bytes, size by size."""
    png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-b", "white", "-f", "png"],
                         input=svg_text.encode(), capture_output=True, check=True).stdout
    rgb = subprocess.run(["convert", "png:-", "-background", "white", "-alpha", "remove", "-depth", "8", "rgb:-"],
                         input=png, capture_output=True, check=True).stdout
    if len(rgb) != size * size * 3:
        raise RuntimeError("renderer gave the wrong number of pixels")
    return rgb


def threshold(rgb):
    """Exactly black or white from the red channel of a grey render."""
    return bytearray(rgb[0::3]).translate(bytes(BLACK if v < 128 else WHITE for v in range(256)))


def grey_to_rgb(grey):
    out = bytearray(len(grey) * 3)
    out[0::3] = grey
    out[1::3] = grey
    out[2::3] = grey
    return out


class Regions:
    """The 4-connected white regions of a binary raster, as runs (y, x0, x1) with a label each."""

    def __init__(self, grey, width=SIZE, height=SIZE):
        self.width, self.height = width, height
        runs = []
        parent = []

        def find(a):
            while parent[a] != a:
                parent[a] = parent[parent[a]]
                a = parent[a]
            return a

        prev_row = []
        for y in range(height):
            row = grey[y * width:(y + 1) * width]
            current = []
            x = row.find(WHITE)
            while x != -1:
                end = row.find(BLACK, x)
                if end == -1:
                    end = width
                index = len(runs)
                runs.append((y, x, end))
                parent.append(index)
                current.append(index)
                x = row.find(WHITE, end) if end < width else -1
            # Join each run with the runs above that share a column.
            i = j = 0
            while i < len(current) and j < len(prev_row):
                _, a0, a1 = runs[current[i]]
                _, b0, b1 = runs[prev_row[j]]
                if a0 < b1 and b0 < a1:
                    ra, rb = find(current[i]), find(prev_row[j])
                    if ra != rb:
                        parent[max(ra, rb)] = min(ra, rb)
                if a1 < b1:
                    i += 1
                else:
                    j += 1
            prev_row = current
        roots = {}
        self.runs = runs
        self.labels = []
        for index in range(len(runs)):
            self.labels.append(roots.setdefault(find(index), len(roots)))
        self.count = len(roots)
        self.areas = [0] * self.count
        for (y, x0, x1), label in zip(runs, self.labels):
            self.areas[label] += x1 - x0

    def label_at(self, x, y):
        for (ry, x0, x1), label in zip(self.runs, self.labels):
            if ry == y and x0 <= x < x1:
                return label
        return None

    def runs_of(self):
        """Runs grouped by label."""
        groups = [[] for _ in range(self.count)]
        for run, label in zip(self.runs, self.labels):
            groups[label].append(run)
        return groups


def remove_specks(grey, smallest, width=SIZE):
    """Turns white regions smaller than `smallest` pixels into line: a speck where lines meet cannot be tapped."""
    regions = Regions(grey, width, len(grey) // width)
    for (y, x0, x1), label in zip(regions.runs, regions.labels):
        if regions.areas[label] < smallest:
            grey[y * width + x0:y * width + x1] = bytes(x1 - x0)
    return grey
