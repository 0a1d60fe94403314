"""Just enough PNG reading for the build: the size of a file, and its pixels for JPEG encoding and checks."""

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
