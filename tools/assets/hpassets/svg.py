"""Writing SVG documents: shapes, soft shadows, fitted words and icon glyphs."""

import itertools
from xml.sax.saxutils import escape, quoteattr

from . import font

WORD_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
ICON_FONT = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"
# The Japanese face draws kana and kanji in their Japanese forms; the Chinese face serves Chinese and Latin.
WORD_FAMILY = {"ja": "Noto Sans CJK JP", "zh": "Noto Sans CJK SC", "en": "Noto Sans CJK SC"}
ICON_FAMILY = "FontAwesome"


class TextDoesNotFit(Exception):
    pass


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = f"{value:.2f}".rstrip("0").rstrip(".")
        out.append(f"{name}={quoteattr(str(value))}")
    return " ".join(out)


def el(tag, body="", **kw):
    a = attrs(**kw)
    head = f"<{tag} {a}" if a else f"<{tag}"
    return f"{head}>{body}</{tag}>" if body else f"{head}/>"


class Doc:
    """An SVG canvas of a fixed pixel size, y pointing down as SVG has it."""

    def __init__(self, width, height, lang="en"):
        self.width, self.height, self.lang = width, height, lang
        self.defs, self.body = [], []
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    def add(self, *parts):
        self.body.extend(parts)
        return self

    def shadow(self, blur=6, dy=4, opacity=0.22, color="#3a2a20"):
        """A soft drop shadow filter; returns its url()."""
        name = self.uid("shadow")
        self.defs.append(
            f'<filter id="{name}" x="-30%" y="-30%" width="160%" height="160%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur / 2}"/>'
            f'<feOffset dy="{dy}" result="b"/>'
            f'<feFlood flood-color="{color}" flood-opacity="{opacity}"/>'
            f'<feComposite in2="b" operator="in"/>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
        )
        return f"url(#{name})"

    def glow(self, blur=8, color="#ffffff", opacity=0.8):
        name = self.uid("glow")
        self.defs.append(
            f'<filter id="{name}" x="-40%" y="-40%" width="180%" height="180%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur / 2}" result="b"/>'
            f'<feFlood flood-color="{color}" flood-opacity="{opacity}"/>'
            f'<feComposite in2="b" operator="in"/>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
        )
        return f"url(#{name})"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A gradient from a list of (offset, colour[, opacity]); returns its url()."""
        name = self.uid("grad")
        body = "".join(
            el("stop", offset=s[0], stop_color=s[1], stop_opacity=(s[2] if len(s) > 2 else None)) for s in stops
        )
        self.defs.append(f'<linearGradient id="{name}" {attrs(x1=x1, y1=y1, x2=x2, y2=y2)}>{body}</linearGradient>')
        return f"url(#{name})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        name = self.uid("grad")
        body = "".join(
            el("stop", offset=s[0], stop_color=s[1], stop_opacity=(s[2] if len(s) > 2 else None)) for s in stops
        )
        self.defs.append(f'<radialGradient id="{name}" {attrs(cx=cx, cy=cy, r=r)}>{body}</radialGradient>')
        return f"url(#{name})"

    def clip(self, shape):
        name = self.uid("clip")
        self.defs.append(f'<clipPath id="{name}">{shape}</clipPath>')
        return f"url(#{name})"

    def text(self, words, box, size, color, min_size=None, weight="bold", anchor="middle", lines=2, outline=None,
             line_gap=1.18):
        """Words fitted into box (x, y, w, h): the largest size up to `size` that fits, on up to `lines` lines."""
        self.add(fit_text(words, box, size, color, self.lang, min_size, weight, anchor, lines, outline, line_gap))
        return self

    def icon(self, code, cx, cy, size, color, **kw):
        """One glyph of the icon font centred on (cx, cy)."""
        f = font.load(ICON_FONT)
        char = chr(code)
        if not f.has(char):
            raise ValueError(f"icon font has no glyph {code:#x}")
        width = f.width(char, size)
        # The icon font's glyphs sit on the baseline with a height of about 0.86 em.
        y = cy + size * 0.36
        self.add(
            el("text", escape(char), x=cx - width / 2, y=y, font_family=ICON_FAMILY, font_size=size, fill=color, **kw)
        )
        return self

    def svg(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}">{defs}{"".join(self.body)}</svg>\n'
        )


_BREAK_AFTER = set("，、。！？：；,.!?:;をはがにでともへ")


def _kind(c):
    if "\u30a0" <= c <= "\u30ff":
        return "katakana"
    if c.isascii() and c.isalnum():
        return "latin"
    return "other"


def _break_cost(before, after):
    if before in _BREAK_AFTER:
        return 0
    if _kind(before) == _kind(after) and _kind(before) != "other":
        return 2
    return 1
# Closing marks, and the small kana, which Japanese never sets at the start of a line.
_NO_LINE_START = set("，、。！？：；）」』ー…,.!?:;)ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々")


def _splits(words, lang, count):
    """Every way to cut the words into `count` lines: at spaces, or between characters in Chinese and Japanese."""
    if " " in words:
        cuts = [i for i, c in enumerate(words) if c == " "]
        skip = 1
    elif lang in ("zh", "ja"):
        cuts = [i for i in range(1, len(words)) if words[i] not in _NO_LINE_START]
        skip = 0
    else:
        return
    for chosen in itertools.combinations(cuts, count - 1):
        parts, start = [], 0
        for cut in chosen:
            parts.append(words[start:cut])
            start = cut + skip
        parts.append(words[start:])
        if all(parts):
            cost = sum(_break_cost(words[cut - 1], words[cut + skip]) for cut in chosen)
            yield cost, parts


def layout_lines(words, width, height, size, lang, min_size=None, lines=2, line_gap=1.18):
    """The size and lines that fit; raises TextDoesNotFit when even the smallest size overflows.

    One line at the largest size that fits is best. Otherwise the words are cut into up to `lines` lines, preferring
    cuts after a comma or a particle to cuts inside a word, even at a slightly smaller size, then fewer lines, then
    the larger size, then lines of even length."""
    f = font.load(WORD_FONT)
    min_size = min_size or max(14, size * 0.55)
    missing = [c for c in words if not f.has(c) and c not in "\n "]
    if missing:
        raise TextDoesNotFit(f"the word font lacks {missing!r}")
    found, first = [], None
    s = float(size)
    while s >= min_size and (first is None or s >= first * 0.85):
        given = words.split("\n")
        if all(f.width(line, s) <= width for line in given) and len(given) * s * line_gap <= height + s * 0.2:
            if first is None or len(given) > 1:
                found.append((0, len(given), -s, 0, given))
                first = first or s
            if len(given) == 1 and not found[:-1]:
                return s, given
        if "\n" not in words:
            for count in range(2, lines + 1):
                if count * s * line_gap > height + s * 0.2:
                    break
                for cost, parts in _splits(words, lang, count):
                    widths = [f.width(p, s) for p in parts]
                    if max(widths) <= width:
                        found.append((cost, count, -s, max(widths) - min(widths), parts))
                        first = first or s
        s -= 1
    if not found:
        raise TextDoesNotFit(f"{words!r} does not fit {width:.0f}x{height:.0f} at {min_size:.0f}px")
    best = min(found, key=lambda c: c[:4])
    return -best[2], best[4]


def fit_text(words, box, size, color, lang, min_size=None, weight="bold", anchor="middle", lines=2, outline=None,
             line_gap=1.18):
    x, y, w, h = box
    s, rows = layout_lines(words, w, h, size, lang, min_size, lines, line_gap)
    tx = {"middle": x + w / 2, "start": x, "end": x + w}[anchor]
    # The CJK face's ascent and descent are 0.88 and 0.12 em: this centres the ink of a line in its band.
    first = y + h / 2 - (len(rows) - 1) * s * line_gap / 2 + s * 0.36
    stroke = {}
    if outline:
        stroke = dict(stroke=outline[0], stroke_width=outline[1], stroke_linejoin="round", paint_order="stroke")
    out = []
    for i, row in enumerate(rows):
        out.append(
            el("text", escape(row), x=tx, y=first + i * s * line_gap, font_family=WORD_FAMILY[lang],
               font_weight=weight, font_size=s, fill=color, text_anchor=anchor, **stroke)
        )
    return "".join(out)


def rrect(x, y, w, h, r, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=r, ry=r, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def group(body, **kw):
    return el("g", "".join(body) if isinstance(body, (list, tuple)) else body, **kw)


def polygon(points, **kw):
    return el("polygon", points=" ".join(f"{x:.2f},{y:.2f}" for x, y in points), **kw)
