"""Just enough PNG for the build: the size of a file, its pixels for JPEG encoding and checks, and cutting a picture
down to what it shows."""

import struct
import zlib


class PngError(Exception):
    pass


def size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise PngError(f"{path}: not a PNG")
    return struct.unpack(">II", head[16:24])


def text(path):
    """The file's text chunks before its pixels, as a dict of keyword to text."""
    with open(path, "rb") as f:
        data = f.read()
    found, pos = {}, 8
    while pos + 8 <= len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        if kind in (b"IDAT", b"IEND"):
            break
        if kind == b"tEXt":
            key, _, value = data[pos + 8:pos + 8 + length].partition(b"\0")
            found[key.decode("latin-1")] = value.decode("latin-1")
        pos += 12 + length
    return found


def trimmed_size(path):
    """The size of the whole picture: that of the file, or the one its `trim` chunk gives."""
    trim = text(path).get("trim")
    return tuple(int(v) for v in trim.split()[:2]) if trim else size(path)


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def write_rgba(path, width, height, rows, texts=()):
    """An 8-bit RGBA PNG of rows (bytes of width * 4), with (keyword, text) chunks ahead of the pixels; the same bytes
    each time."""
    raw = b"".join(b"\0" + bytes(row) for row in rows)
    data = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    for key, value in texts:
        data += _chunk(b"tEXt", key.encode("latin-1") + b"\0" + value.encode("latin-1"))
    data += _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def trim(path, out, align=8):
    """Cuts a PNG down to the box that holds its visible pixels, widened by `align` clear pixels and out to multiples
    of `align` (within the picture), so that each of the first levels of halving (to 1 in `align`) covers the same
    pixels as the whole picture's and ends in clear ones. The cut says where it lies in the whole in a `trim` chunk,
    "W H LEFT TOP". A picture with nothing visible, or nothing to cut, is kept whole."""
    width, height, channels, rows = read(path)
    if channels != 4:
        raise PngError(f"{path}: only pictures with alpha are trimmed")
    seen = [(x, y) for y, row in enumerate(rows) for x in range(width) if row[x * 4 + 3]]
    if not seen:
        box = (0, 0, width, height)
    else:
        def down(v):
            return max(0, (v - align) // align * align)

        def up(v, limit):
            return min(limit, -(-(v + align) // align) * align)

        box = (down(min(x for x, _ in seen)), down(min(y for _, y in seen)),
               up(max(x for x, _ in seen) + 1, width), up(max(y for _, y in seen) + 1, height))
    left, top, right, bottom = box
    if (left, top, right, bottom) == (0, 0, width, height):
        write_rgba(out, width, height, rows)
        return
    cut = [row[left * 4:right * 4] for row in rows[top:bottom]]
    write_rgba(out, right - left, bottom - top, cut, [("trim", f"{width} {height} {left} {top}")])


def read(path):
    """(width, height, channels, rows) of an 8-bit, non-interlaced grey, RGB or RGBA PNG; rows are bytearrays."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise PngError(f"{path}: not a PNG")
    pos, idat, header = 8, [], None
    while pos + 8 <= len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat.append(chunk)
        elif kind == b"IEND":
            break
        pos += 12 + length
    if header is None:
        raise PngError(f"{path}: no header")
    width, height, depth, kind, _, _, interlace = header
    channels = {0: 1, 2: 3, 6: 4, 4: 2}.get(kind)
    if depth != 8 or channels is None or interlace:
        raise PngError(f"{path}: unsupported PNG layout")
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        at = y * (stride + 1)
        filt, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if filt == 1:
                line[i] = (line[i] + a) & 255
            elif filt == 2:
                line[i] = (line[i] + b) & 255
            elif filt == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def to_ppm(path, out, background=(255, 255, 255)):
    """Flattens a PNG on a background into a binary PPM, the input cjpeg takes."""
    width, height, channels, rows = read(path)
    pixels = bytearray()
    for line in rows:
        for x in range(width):
            px = line[x * channels:(x + 1) * channels]
            if channels == 4:
                a = px[3]
                pixels += bytes((px[i] * a + background[i] * (255 - a)) // 255 for i in range(3))
            elif channels == 3:
                pixels += px
            else:
                pixels += bytes((px[0],) * 3)
    with open(out, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        f.write(pixels)
