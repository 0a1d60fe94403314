"""Helpers for the colouring book's drawings.

A drawing is a small program, `draw(d)`, that composes one picture out of closed shapes on a `Drawing`. The same
program makes three images: the line art (every shape white with black lines), the coloured example (every shape in
its own colour) and the silhouette of the subject (black where the subject is), against which the checker proves the
subject's outline closed. Shapes drawn later cover earlier ones, so a petal laid over a leaf hides the leaf's lines.

Geometry functions return SVG path data; `Drawing` methods lay it down. Coordinates are pixels of the 720 by 720
picture, y downwards.
"""

import math
from contextlib import contextmanager

import palette

SIZE = 720
FINE = 4  # small ornaments
LINE = 5  # ordinary lines
OUTLINE = 10  # the subject's outline


def _n(v):
    text = f"{v:.1f}"
    return text[:-2] if text.endswith(".0") else text


def _p(x, y):
    return f"{_n(x)},{_n(y)}"


def polar(cx, cy, r, degrees):
    a = math.radians(degrees)
    return cx + r * math.cos(a), cy + r * math.sin(a)


# Geometry -----------------------------------------------------------------------------------------------------------


def polygon(points):
    return "M" + " L".join(_p(x, y) for x, y in points) + " Z"


def polyline(points):
    return "M" + " L".join(_p(x, y) for x, y in points)


def circle(cx, cy, r):
    return f"M{_p(cx - r, cy)} a{_n(r)},{_n(r)} 0 1,0 {_n(2 * r)},0 a{_n(r)},{_n(r)} 0 1,0 {_n(-2 * r)},0 Z"


def ellipse(cx, cy, rx, ry, degrees=0):
    a = math.radians(degrees)
    dx, dy = rx * math.cos(a), rx * math.sin(a)
    return (f"M{_p(cx - dx, cy - dy)} A{_n(rx)},{_n(ry)} {_n(degrees)} 1,0 {_p(cx + dx, cy + dy)} "
            f"A{_n(rx)},{_n(ry)} {_n(degrees)} 1,0 {_p(cx - dx, cy - dy)} Z")


def rect(x, y, w, h, r=0):
    if not r:
        return polygon([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])
    return (f"M{_p(x + r, y)} H{_n(x + w - r)} A{_n(r)},{_n(r)} 0 0,1 {_p(x + w, y + r)} V{_n(y + h - r)} "
            f"A{_n(r)},{_n(r)} 0 0,1 {_p(x + w - r, y + h)} H{_n(x + r)} A{_n(r)},{_n(r)} 0 0,1 {_p(x, y + h - r)} "
            f"V{_n(y + r)} A{_n(r)},{_n(r)} 0 0,1 {_p(x + r, y)} Z")


def star(cx, cy, r_out, r_in, n, degrees=-90):
    pts = []
    for i in range(2 * n):
        pts.append(polar(cx, cy, r_out if i % 2 == 0 else r_in, degrees + i * 180 / n))
    return polygon(pts)


def regular(cx, cy, r, n, degrees=-90):
    return polygon([polar(cx, cy, r, degrees + i * 360 / n) for i in range(n)])


def smooth(points, closed=True, tension=1.0):
    """A curve through the points (Catmull-Rom as cubic Beziers)."""
    pts = list(points)
    n = len(pts)
    out = ["M" + _p(*pts[0])]
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        out.append(f"C{_p(*c1)} {_p(*c2)} {_p(*p2)}")
    return " ".join(out) + (" Z" if closed else "")


def petal(cx, cy, degrees, r0, r1, width, tip=0.15):
    """A petal from radius r0 to r1 along the direction; `tip` near 0 is pointed, near 0.5 round."""
    a = math.radians(degrees)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    L = r1 - r0
    bx, by = cx + r0 * ux, cy + r0 * uy
    tx, ty = cx + r1 * ux, cy + r1 * uy
    w = width / 2
    c1 = (bx + 0.25 * L * ux + 1.3 * w * nx, by + 0.25 * L * uy + 1.3 * w * ny)
    c2 = (tx - tip * L * ux + tip * 2.2 * w * nx, ty - tip * L * uy + tip * 2.2 * w * ny)
    c3 = (tx - tip * L * ux - tip * 2.2 * w * nx, ty - tip * L * uy - tip * 2.2 * w * ny)
    c4 = (bx + 0.25 * L * ux - 1.3 * w * nx, by + 0.25 * L * uy - 1.3 * w * ny)
    return f"M{_p(bx, by)} C{_p(*c1)} {_p(*c2)} {_p(tx, ty)} C{_p(*c3)} {_p(*c4)} {_p(bx, by)} Z"


def leaf(x0, y0, x1, y1, width, bend=0.0):
    """An almond leaf from its stalk end to its tip; `bend` curves it sideways (a share of its length)."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L, dx / L
    mx, my = mx + bend * L * nx, my + bend * L * ny
    w = width
    return (f"M{_p(x0, y0)} Q{_p(mx + w * nx, my + w * ny)} {_p(x1, y1)} "
            f"Q{_p(mx - w * nx, my - w * ny)} {_p(x0, y0)} Z")


def midrib(x0, y0, x1, y1, bend=0.0, share=0.8):
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L, dx / L
    ex, ey = x0 + share * dx, y0 + share * dy
    return f"M{_p(x0, y0)} Q{_p(mx + bend * L * nx, my + bend * L * ny)} {_p(ex, ey)}"


def heart(cx, cy, s):
    return (f"M{_p(cx, cy + s)} C{_p(cx - 1.3 * s, cy + 0.2 * s)} {_p(cx - 1.1 * s, cy - 0.9 * s)} {_p(cx, cy - 0.4 * s)} "
            f"C{_p(cx + 1.1 * s, cy - 0.9 * s)} {_p(cx + 1.3 * s, cy + 0.2 * s)} {_p(cx, cy + s)} Z")


def drop(cx, cy, r, degrees=-90):
    """A drop whose point looks along the direction; (cx, cy) is the centre of its round end."""
    tx, ty = polar(cx, cy, 2.2 * r, degrees)
    a1x, a1y = polar(cx, cy, r, degrees + 90)
    a2x, a2y = polar(cx, cy, r, degrees - 90)
    return (f"M{_p(tx, ty)} Q{_p(*polar(cx, cy, 1.2 * r, degrees + 55))} {_p(a1x, a1y)} "
            f"A{_n(r)},{_n(r)} 0 1,1 {_p(a2x, a2y)} Q{_p(*polar(cx, cy, 1.2 * r, degrees - 55))} {_p(tx, ty)} Z")


def arc(cx, cy, r, a0, a1):
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{_p(x0, y0)} A{_n(r)},{_n(r)} 0 {large},{sweep} {_p(x1, y1)}"


def sector(cx, cy, r0, r1, a0, a1):
    """A piece of a ring between two radii and two angles."""
    p = [polar(cx, cy, r1, a0), polar(cx, cy, r1, a1), polar(cx, cy, r0, a1), polar(cx, cy, r0, a0)]
    large = 1 if abs(a1 - a0) > 180 else 0
    d = f"M{_p(*p[0])} A{_n(r1)},{_n(r1)} 0 {large},1 {_p(*p[1])} L{_p(*p[2])} "
    if r0 > 0:
        d += f"A{_n(r0)},{_n(r0)} 0 {large},0 {_p(*p[3])} "
    return d + "Z"


def wave(x0, x1, y, amplitude, period, phase=0.0):
    pts = []
    steps = max(2, int(abs(x1 - x0) / 6))
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        pts.append((x, y + amplitude * math.sin(2 * math.pi * (x - x0) / period + phase)))
    return polyline(pts)


def band_between(upper, lower):
    """A closed shape between two point lists running the same way (upper, then lower reversed)."""
    return polygon(list(upper) + list(reversed(lower)))


def wavy_points(x0, x1, y, amplitude, period, phase=0.0):
    steps = max(2, int(abs(x1 - x0) / 6))
    return [(x0 + (x1 - x0) * i / steps,
             y + amplitude * math.sin(2 * math.pi * ((x1 - x0) * i / steps) / period + phase)) for i in range(steps + 1)]


def ribbon(points, width, taper=1.0):
    """A closed band of the given width along a smooth line through the points; `taper` is the end's share of it."""
    path = _sample(points, 6)
    left, right = [], []
    n = len(path)
    for i, (x, y) in enumerate(path):
        ax, ay = path[max(i - 1, 0)]
        bx, by = path[min(i + 1, n - 1)]
        L = math.hypot(bx - ax, by - ay) or 1
        nx, ny = -(by - ay) / L, (bx - ax) / L
        w = width / 2 * (1 + (taper - 1) * i / (n - 1))
        left.append((x + w * nx, y + w * ny))
        right.append((x - w * nx, y - w * ny))
    return polygon(left + list(reversed(right)))


def _sample(points, step):
    """Points along the smooth line through the given ones, about `step` apart."""
    pts = list(points)
    out = [pts[0]]
    for i in range(len(pts) - 1):
        p0 = pts[i - 1] if i > 0 else pts[0]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < len(pts) else pts[-1]
        n = max(2, int(math.hypot(p2[0] - p1[0], p2[1] - p1[1]) / step))
        for k in range(1, n + 1):
            t = k / n
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - e) * t2 +
                                    (-a + 3 * b - 3 * c + e) * t3) for a, b, c, e in zip(p0, p1, p2, p3)))
    return out


def transform(points, dx=0.0, dy=0.0, degrees=0.0, scale=1.0, about=(0.0, 0.0)):
    a = math.radians(degrees)
    ca, sa = math.cos(a), math.sin(a)
    ox, oy = about
    out = []
    for x, y in points:
        x, y = (x - ox) * scale, (y - oy) * scale
        out.append((ox + x * ca - y * sa + dx, oy + x * sa + y * ca + dy))
    return out


def mirror(points, axis_x):
    """The points with their mirror images across a vertical axis appended in reverse, for symmetric outlines."""
    return list(points) + [(2 * axis_x - x, y) for x, y in reversed(points)]


# Drawing ------------------------------------------------------------------------------------------------------------


class Drawing:
    """Collects the picture's elements for one of three modes: "line", "colour" or "silhouette"."""

    def __init__(self, mode):
        if mode not in ("line", "colour", "silhouette"):
            raise ValueError(mode)
        self.mode = mode
        self._defs = []
        self._items = []
        self._clips = 0

    def _fill(self, colour):
        if colour is None:
            return "none"
        if self.mode != "colour":
            return "#ffffff"
        if not colour.startswith("#"):
            # "pen.shade", one of the canvas's own colours
            pen, shade = (int(v) for v in colour.split("."))
            return "#%02x%02x%02x" % palette.SHADES[pen * 16 + shade]
        return colour

    def _emit(self, d, colour, width, cap="round"):
        if self.mode == "silhouette":
            return
        self._items.append(f'<path d="{d}" fill="{self._fill(colour)}" stroke="#000" stroke-width="{_n(width)}" '
                           f'stroke-linejoin="round" stroke-linecap="{cap}"/>')

    def shape(self, d, colour="#ffffff", width=LINE):
        """A closed shape with its own colour; it covers whatever lies beneath."""
        self._emit(d, colour, width)

    def line(self, d, width=LINE):
        """An open line; it must end on other lines, or it leaves no region of its own."""
        self._emit(d, None, width)

    def subject(self, d, colour="#ffffff", width=OUTLINE):
        """A part of the subject, drawn with the heavy outline and counted into the silhouette."""
        if self.mode == "silhouette":
            self._items.append(f'<path d="{d}" fill="#000"/>')
        else:
            self._emit(d, colour, width)

    @contextmanager
    def _clipped(self, d):
        self._clips += 1
        name = f"c{self._clips}"
        self._defs.append(f'<clipPath id="{name}"><path d="{d}"/></clipPath>')
        self._items.append(f'<g clip-path="url(#{name})">')
        yield
        self._items.append("</g>")

    def _within(self, box):
        x0, y0, x1, y1 = box
        return self._clipped(rect(x0, y0, x1 - x0, y1 - y0))

    @contextmanager
    def inside(self, d, width=LINE):
        """Clips everything drawn in the block to a shape, for patterns that fill it, then draws the shape's edge
        again on top, since the clip cuts away the inner half of its line."""
        with self._clipped(d):
            yield
        self._emit(d, None, width)

    @contextmanager
    def moved(self, dx=0.0, dy=0.0, degrees=0.0, scale=1.0, about=(0.0, 0.0)):
        """Draws the block shifted, turned about a point and scaled: one motif in several places."""
        ox, oy = about
        self._items.append(f'<g transform="translate({_n(dx + ox)},{_n(dy + oy)}) rotate({_n(degrees)}) '
                           f'scale({scale:.4f}) translate({_n(-ox)},{_n(-oy)})">')
        yield
        self._items.append("</g>")

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
                f'viewBox="0 0 {SIZE} {SIZE}"><defs>{"".join(self._defs)}</defs>'
                f'<rect width="{SIZE}" height="{SIZE}" fill="#fff"/>{"".join(self._items)}{self._frame()}</svg>')

    def _frame(self):
        # Every picture has a frame, so that shapes running off the edge end on a line rather than on a sliver.
        if self.mode == "silhouette":
            return ""
        return f'<rect width="{SIZE}" height="{SIZE}" fill="none" stroke="#000" stroke-width="{2 * LINE + 2}"/>'


    # Ornaments ------------------------------------------------------------------------------------------------------

    def petals(self, cx, cy, n, r0, r1, width, colours, degrees=0.0, tip=0.15, line=LINE, subject=False):
        """A ring of n petals around a centre."""
        lay = self.subject if subject else self.shape
        for i in range(n):
            lay(petal(cx, cy, degrees + i * 360 / n, r0, r1, width, tip), colours[i % len(colours)], line)

    def scales(self, region, box, size, colours, line=FINE):
        """Overlapping round scales filling a region, each row covering the lower edge of the row above."""
        x0, y0, x1, y1 = box
        row = 0
        y = y0
        while y < y1 + size:
            offset = (size * 0.9) if row % 2 else 0
            x = x0 - size + offset
            col = 0
            while x < x1 + size:
                self.shape(circle(x, y, size), colours[(row + col) % len(colours)], line)
                x += size * 1.8
                col += 1
            y += size * 0.75
            row += 1

    def tiles(self, box, size, colours, kind="square", line=FINE, degrees=0.0):
        """A grid of tiles over a box: "square", "diamond", "brick" or "hex"."""
        with self._within(box):
            self._tiles(box, size, colours, kind, line, degrees)

    def _tiles(self, box, size, colours, kind, line, degrees):
        x0, y0, x1, y1 = box
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        reach = math.hypot(x1 - x0, y1 - y0) / 2 + size
        i = 0
        if kind == "hex":
            h = size * math.sqrt(3)
            r = 0
            y = cy - reach
            while y < cy + reach:
                x = cx - reach + (1.5 * size if r % 2 else 0)
                while x < cx + reach:
                    pts = transform([polar(x, y, size, 60 * k) for k in range(6)], degrees=degrees, about=(cx, cy))
                    self.shape(polygon(pts), colours[i % len(colours)], line)
                    x += 3 * size
                    i += 1
                y += h / 2
                r += 1
            return
        r = 0
        # Square grids start at the box's corner so that the tiles along its edges are whole.
        start_x, start_y = (x0, y0) if not degrees else (cx - reach, cy - reach)
        y = start_y
        while y < cy + reach:
            shift = size / 2 if kind == "brick" and r % 2 else 0
            x = start_x - shift
            while x < cx + reach:
                w = size * (2 if kind == "brick" else 1)
                if kind == "diamond":
                    pts = [(x + size / 2, y), (x + size, y + size / 2), (x + size / 2, y + size), (x, y + size / 2)]
                    pts2 = [(x + size, y + size / 2), (x + 1.5 * size, y), (x + 2 * size, y + size / 2),
                            (x + 1.5 * size, y + size)]
                    for quad in (pts, pts2):
                        self.shape(polygon(transform(quad, degrees=degrees, about=(cx, cy))),
                                   colours[i % len(colours)], line)
                        i += 1
                    x += 2 * size
                    continue
                pts = [(x, y), (x + w, y), (x + w, y + size), (x, y + size)]
                self.shape(polygon(transform(pts, degrees=degrees, about=(cx, cy))), colours[i % len(colours)], line)
                x += w
                i += 1
            y += size
            r += 1

    def stripes(self, box, width, colours, degrees=0.0, line=LINE, amplitude=0.0, period=80.0):
        """Parallel bands across a box, straight or wavy, turned by the angle."""
        with self._within(box):
            self._stripes(box, width, colours, degrees, line, amplitude, period)

    def _stripes(self, box, width, colours, degrees, line, amplitude, period):
        x0, y0, x1, y1 = box
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        reach = math.hypot(x1 - x0, y1 - y0) / 2 + width
        y = cy - reach
        i = 0
        while y < cy + reach:
            top = wavy_points(cx - reach, cx + reach, y, amplitude, period)
            bottom = wavy_points(cx - reach, cx + reach, y + width, amplitude, period)
            self.shape(polygon(transform(top + list(reversed(bottom)), degrees=degrees, about=(cx, cy))),
                       colours[i % len(colours)], line)
            y += width
            i += 1

    def rings(self, cx, cy, radii, colours, line=LINE):
        """Concentric rings, outermost first."""
        for i, r in enumerate(sorted(radii, reverse=True)):
            self.shape(circle(cx, cy, r), colours[i % len(colours)], line)

    def spokes(self, cx, cy, r0, r1, n, colours, degrees=0.0, line=LINE):
        """A ring between two radii cut into n sectors."""
        for i in range(n):
            a0 = degrees + i * 360 / n
            self.shape(sector(cx, cy, r0, r1, a0, a0 + 360 / n), colours[i % len(colours)], line)

    def vine(self, points, leaf_length, leaf_width, colours, every=1, side=1, line=LINE, stem_width=None,
             subject=False):
        """A stem through the points with a leaf at every `every`-th point, alternating sides."""
        if stem_width:
            self.line(smooth(points, closed=False), stem_width)
        else:
            self.line(smooth(points, closed=False), line)
        k = 0
        for i in range(1, len(points) - 1, every):
            (xa, ya), (xb, yb) = points[i - 1], points[i + 1]
            ang = math.degrees(math.atan2(yb - ya, xb - xa)) + side * (50 if k % 2 == 0 else -50)
            x, y = points[i]
            tx, ty = polar(x, y, leaf_length, ang)
            (self.subject if subject else self.shape)(leaf(x, y, tx, ty, leaf_width), colours[k % len(colours)], line)
            k += 1

    def leaf_with_rib(self, x0, y0, x1, y1, width, colour, bend=0.0, line=LINE, subject=False):
        """A leaf split along its midrib into two halves."""
        (self.subject if subject else self.shape)(leaf(x0, y0, x1, y1, width, bend), colour, line)
        self.line(midrib(x0, y0, x1, y1, bend * 0.5, 1.0), FINE)
