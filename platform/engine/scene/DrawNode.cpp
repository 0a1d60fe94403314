#include "scene/DrawNode.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/Renderer.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Width of the soft rim that smooths every edge, in the node's units.
constexpr float kFeather = 1.0f;

Color4F premultiplied(const Color4F& c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

Color4F transparent() {
    return {0, 0, 0, 0};
}

int segmentsFor(float radius, float sweepDegrees = 360) {
    int full = std::clamp(int(radius * 0.8f), 24, 256);
    return std::max(2, int(std::ceil(float(full) * std::abs(sweepDegrees) / 360)));
}

// Points on a circle, clockwise from straight up as node rotation turns.
Vec2 onCircle(Vec2 centre, float radius, float degrees) {
    float r = degrees * kPi / 180;
    return {centre.x + radius * std::sin(r), centre.y + radius * std::cos(r)};
}

std::vector<Vec2> circle(Vec2 centre, float radius) {
    int n = segmentsFor(radius);
    std::vector<Vec2> points;
    for (int i = 0; i < n; ++i) points.push_back(onCircle(centre, radius, 360.f * float(i) / float(n)));
    return points;
}

float signedArea(const std::vector<Vec2>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

Vec2 normalized(Vec2 v) {
    float length = v.length();
    return length > 0 ? v / length : Vec2();
}

// Outward offsets of a closed outline's corners, one per point.
std::vector<Vec2> outwardOffsets(const std::vector<Vec2>& points) {
    float orientation = signedArea(points) >= 0 ? 1.f : -1.f;
    size_t n = points.size();
    std::vector<Vec2> offsets(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = points[(i + n - 1) % n], here = points[i], next = points[(i + 1) % n];
        Vec2 e1 = normalized(here - prev), e2 = normalized(next - here);
        Vec2 n1{e1.y * orientation, -e1.x * orientation}, n2{e2.y * orientation, -e2.x * orientation};
        Vec2 mid = normalized(n1 + n2);
        float cosine = std::max(0.25f, mid.dot(n2));
        offsets[i] = mid / cosine;
    }
    return offsets;
}

// Whether a closed outline turns one way only, once around.
bool convex(const std::vector<Vec2>& points) {
    const size_t n = points.size();
    int sign = 0;
    float turned = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = points[(i + 1) % n] - points[i], b = points[(i + 2) % n] - points[(i + 1) % n];
        const float cross = a.x * b.y - a.y * b.x;
        if (cross != 0) {
            const int s = cross > 0 ? 1 : -1;
            if (sign != 0 && s != sign) return false;
            sign = s;
        }
        turned += std::atan2(cross, a.dot(b));
    }
    return sign != 0 && std::abs(std::abs(turned) - 2 * kPi) < 1e-3f;
}

// Triangles over a convex outline without long thin ones where it can: a software GL pays for every block of pixels
// that an edge crosses. The two longest edges that do not meet (a line's sides) bound two triangles; each stretch of
// the outline left over is halved and halved again. Indices into the outline.
std::vector<std::array<size_t, 3>> convexCells(const std::vector<Vec2>& points) {
    const size_t n = points.size();
    std::vector<std::array<size_t, 3>> cells;
    // The stretch of `count` edges from `first`, closed by the chord from its last point back to its first.
    auto halve = [&](auto&& self, size_t first, size_t count) -> void {
        if (count < 2) return;
        const size_t middle = first + count / 2;
        cells.push_back({first % n, middle % n, (first + count) % n});
        self(self, first, count / 2);
        self(self, middle, count - count / 2);
    };
    auto length = [&](size_t i) { return (points[(i + 1) % n] - points[i]).length(); };
    size_t longest = 0;
    for (size_t i = 1; i < n; ++i) {
        if (length(i) > length(longest)) longest = i;
    }
    size_t other = n;
    for (size_t k = 2; k + 1 < n; ++k) {
        const size_t j = (longest + k) % n;
        if (other == n || length(j) > length(other)) other = j;
    }
    if (other == n) {
        halve(halve, 0, n - 1);
        return cells;
    }
    const size_t i = longest, j = other;
    cells.push_back({i, (i + 1) % n, j});
    cells.push_back({i, j, (j + 1) % n});
    halve(halve, i + 1, (j + n - (i + 1)) % n);
    halve(halve, j + 1, (i + n - (j + 1)) % n);
    return cells;
}

// Bands are cut into cells about this many units across.
constexpr float kBandCell = 32.0f;

// A point of a band: spoke `spoke` (the line from inner to outer point `spoke`), `level` of `levels` from the inner
// line to the outer one.
struct BandPoint {
    size_t spoke;
    int level;
};

class Band {
public:
    Band(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer, size_t spokes, int levels)
        : _inner(inner), _outer(outer), _spokes(spokes), _levels(levels) {}

    Vec2 at(BandPoint p) const {
        if (p.level == 0) return _inner[p.spoke];
        if (p.level == _levels) return _outer[p.spoke];
        return _inner[p.spoke] + (_outer[p.spoke] - _inner[p.spoke]) * (float(p.level) / float(_levels));
    }

    // Triangles over the band, three points each, every one turning as its points turn across the band; empty when
    // the band folds so that some would not (the plain quads are drawn then).
    std::vector<BandPoint> cells() const {
        std::vector<BandPoint> out;
        const size_t last = _spokes - 1;
        // The first and last spokes are the band's edges: cut by no point of their own, so that the outline is the
        // plain quads' to the last bit. The levels run between the second and the last but one.
        std::vector<std::vector<size_t>> levels(size_t(_levels) + 1);
        for (int level = 0; level <= _levels; ++level) levels[size_t(level)] = spokesOf(level);
        for (int level = 0; level < _levels; ++level) {
            zip(levels[size_t(level)], level, levels[size_t(level) + 1], level + 1, out);
        }
        for (auto [edge, next] : {std::pair{size_t{0}, size_t{1}}, std::pair{last, last - 1}}) {
            const int half = _levels / 2;
            for (int level = 0; level < half; ++level) add(out, {edge, 0}, {next, level}, {next, level + 1});
            add(out, {edge, 0}, {next, half}, {edge, _levels});
            for (int level = half; level < _levels; ++level) {
                add(out, {edge, _levels}, {next, level}, {next, level + 1});
            }
        }
        for (size_t i = 0; i < out.size(); i += 3) {
            if (turn(out[i], out[i + 1], out[i + 2]) != _turn) return {};
        }
        return out;
    }

    // +1 or -1 when every plain quad turns one way, else 0.
    int plainTurn() const {
        int seen = 0;
        for (size_t i = 0; i + 1 < _spokes; ++i) {
            for (int t : {turn({i, 0}, {i, _levels}, {i + 1, _levels}), turn({i, 0}, {i + 1, 0}, {i + 1, _levels})}) {
                if (t == 0 || (seen != 0 && t != seen)) return 0;
                seen = t;
            }
        }
        return seen;
    }
    void setTurn(int turn) { _turn = turn; }

private:
    // The spokes that a level has points on: every one for the two lines, else about a cell apart.
    std::vector<size_t> spokesOf(int level) const {
        const size_t first = 1, last = _spokes - 2;
        std::vector<size_t> spokes;
        if (level == 0 || level == _levels) {
            for (size_t i = first; i <= last; ++i) spokes.push_back(i);
            return spokes;
        }
        float length = 0;
        for (size_t i = first; i < last; ++i) length += (at({i + 1, level}) - at({i, level})).length();
        const float apart = length / float(last - first);
        const size_t step = apart > 0 ? std::max<size_t>(1, size_t(kBandCell / apart)) : 1;
        for (size_t i = first; i < last; i += step) spokes.push_back(i);
        if (spokes.size() > 1 && last - spokes.back() < step / 2) spokes.back() = last;
        if (spokes.back() != last) spokes.push_back(last);
        return spokes;
    }

    // Joins two levels that start and end on the same spokes with triangles, walking both in step.
    void zip(const std::vector<size_t>& a, int levelA, const std::vector<size_t>& b, int levelB,
             std::vector<BandPoint>& out) const {
        size_t i = 0, j = 0;
        while (i + 1 < a.size() || j + 1 < b.size()) {
            if (j + 1 == b.size() || (i + 1 < a.size() && a[i + 1] <= b[j + 1])) {
                add(out, {a[i], levelA}, {b[j], levelB}, {a[i + 1], levelA});
                ++i;
            } else {
                add(out, {a[i], levelA}, {b[j], levelB}, {b[j + 1], levelB});
                ++j;
            }
        }
    }

    static void add(std::vector<BandPoint>& out, BandPoint p, BandPoint q, BandPoint r) {
        out.insert(out.end(), {p, q, r});
    }

    // Which way a triangle turns on the plane, against the way it turns across the band (spoke, level): the same
    // sign for every triangle of a band that does not fold.
    int turn(BandPoint p, BandPoint q, BandPoint r) const {
        const Vec2 a = at(p), b = at(q), c = at(r);
        const float plane = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        const double across = (double(q.spoke) - double(p.spoke)) * double(r.level - p.level) -
                              (double(r.spoke) - double(p.spoke)) * double(q.level - p.level);
        if (plane == 0 || across == 0) return 0;
        return (plane > 0) == (across > 0) ? 1 : -1;
    }

    const std::vector<Vec2>& _inner;
    const std::vector<Vec2>& _outer;
    size_t _spokes;
    int _levels;
    int _turn = 0;
};

}  // namespace

void DrawNode::drawBand(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer, const Color4F& color) {
    const Color4F c = premultiplied(color);
    const size_t spokes = std::min(inner.size(), outer.size());
    float width = 0;
    for (size_t i = 0; i < spokes; ++i) width = std::max(width, (outer[i] - inner[i]).length());
    const int levels = std::clamp(int(std::lround(width / kBandCell)), 1, 64);
    if (spokes >= 4 && levels >= 2) {
        Band band(inner, outer, spokes, levels);
        if (const int turn = band.plainTurn(); turn != 0) {
            band.setTurn(turn);
            const std::vector<BandPoint> cells = band.cells();
            for (size_t i = 0; i < cells.size(); i += 3) {
                triangle(band.at(cells[i]), band.at(cells[i + 1]), band.at(cells[i + 2]), c, c, c);
            }
            if (!cells.empty()) return;
        }
    }
    for (size_t i = 0; i + 1 < spokes; ++i) {
        triangle(inner[i], outer[i], outer[i + 1], c, c, c);
        triangle(inner[i], inner[i + 1], outer[i + 1], c, c, c);
    }
}

void DrawNode::triangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& ca, const Color4F& cb, const Color4F& cc) {
    _content = 0;
    for (auto [p, col] : {std::pair{a, ca}, std::pair{b, cb}, std::pair{c, cc}}) {
        _vertices.insert(_vertices.end(), {p.x, p.y, col.r, col.g, col.b, col.a});
    }
}

void DrawNode::fan(const std::vector<Vec2>& outline, const Color4F& color) {
    if (outline.size() < 3) return;
    Color4F c = premultiplied(color);
    auto offsets = outwardOffsets(outline);
    size_t n = outline.size();
    // The fill stops half a rim inside the outline, and the rim fades out half a rim beyond it.
    std::vector<Vec2> inner(n), outer(n);
    for (size_t i = 0; i < n; ++i) {
        inner[i] = outline[i] - offsets[i] * (kFeather / 2);
        outer[i] = outline[i] + offsets[i] * (kFeather / 2);
    }
    if (convex(inner)) {
        for (const auto& t : convexCells(inner)) triangle(inner[t[0]], inner[t[1]], inner[t[2]], c, c, c);
    } else {
        Vec2 centre;
        for (const Vec2& p : inner) centre += p;
        centre = centre / float(n);
        for (size_t i = 0; i < n; ++i) triangle(centre, inner[i], inner[(i + 1) % n], c, c, c);
    }
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        triangle(inner[i], outer[i], outer[j], c, transparent(), transparent());
        triangle(inner[i], outer[j], inner[j], c, transparent(), c);
    }
}

void DrawNode::strip(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer, const Color4F& color,
                     bool closed) {
    Color4F c = premultiplied(color);
    size_t n = std::min(inner.size(), outer.size());
    size_t count = closed ? n : n - 1;
    for (size_t i = 0; i < count && n >= 2; ++i) {
        size_t j = (i + 1) % n;
        // Solid core, with a soft rim on both long edges.
        Vec2 across_i = normalized(outer[i] - inner[i]) * (kFeather / 2);
        Vec2 across_j = normalized(outer[j] - inner[j]) * (kFeather / 2);
        Vec2 ci = inner[i] + across_i, cj = inner[j] + across_j;
        Vec2 di = outer[i] - across_i, dj = outer[j] - across_j;
        triangle(ci, di, dj, c, c, c);
        triangle(ci, dj, cj, c, c, c);
        Vec2 ei = outer[i] + across_i, ej = outer[j] + across_j;
        triangle(di, ei, ej, c, transparent(), transparent());
        triangle(di, ej, dj, c, transparent(), c);
        Vec2 fi = inner[i] - across_i, fj = inner[j] - across_j;
        triangle(fi, ci, cj, transparent(), c, c);
        triangle(fi, cj, fj, transparent(), c, transparent());
    }
}

void DrawNode::drawDot(Vec2 centre, float radius, const Color4F& color) {
    fan(circle(centre, radius), color);
}

void DrawNode::drawSolidCircle(Vec2 centre, float radius, const Color4F& color) {
    fan(circle(centre, radius), color);
}

void DrawNode::drawCircle(Vec2 centre, float radius, float lineWidth, const Color4F& color) {
    int n = segmentsFor(radius + lineWidth);
    std::vector<Vec2> inner, outer;
    for (int i = 0; i < n; ++i) {
        float degrees = 360.f * float(i) / float(n);
        inner.push_back(onCircle(centre, std::max(0.f, radius - lineWidth / 2), degrees));
        outer.push_back(onCircle(centre, radius + lineWidth / 2, degrees));
    }
    strip(inner, outer, color, true);
}

void DrawNode::drawArc(Vec2 centre, float innerRadius, float outerRadius, float startDegrees, float sweepDegrees,
                       const Color4F& color) {
    int n = segmentsFor(outerRadius, sweepDegrees);
    std::vector<Vec2> inner, outer;
    for (int i = 0; i <= n; ++i) {
        float degrees = startDegrees + sweepDegrees * float(i) / float(n);
        inner.push_back(onCircle(centre, innerRadius, degrees));
        outer.push_back(onCircle(centre, outerRadius, degrees));
    }
    strip(inner, outer, color, false);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color) {
    Vec2 along = normalized(to - from);
    if (along == Vec2()) along = {1, 0};
    // A capsule: half circles at both ends joined by straight sides.
    float heading = std::atan2(along.x, along.y) * 180 / kPi;
    int n = std::max(4, segmentsFor(radius) / 2);
    std::vector<Vec2> outline;
    for (int i = 0; i <= n; ++i) outline.push_back(onCircle(to, radius, heading - 90 + 180.f * float(i) / float(n)));
    for (int i = 0; i <= n; ++i) outline.push_back(onCircle(from, radius, heading + 90 + 180.f * float(i) / float(n)));
    fan(outline, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (points.size() < 3) return;
    if (fill.a > 0) fan(points, fill);
    if (borderWidth > 0 && border.a > 0) {
        auto offsets = outwardOffsets(points);
        std::vector<Vec2> inner, outer;
        for (size_t i = 0; i < points.size(); ++i) {
            inner.push_back(points[i] - offsets[i] * (borderWidth / 2));
            outer.push_back(points[i] + offsets[i] * (borderWidth / 2));
        }
        strip(inner, outer, border, true);
    }
}

void DrawNode::drawRect(Vec2 from, Vec2 to, const Color4F& color) {
    drawPolygon({from, {to.x, from.y}, to, {from.x, to.y}}, {0, 0, 0, 0}, 1, color);
}

void DrawNode::drawSolidRect(Vec2 from, Vec2 to, const Color4F& color) {
    fan({from, {to.x, from.y}, to, {from.x, to.y}}, color);
}

void DrawNode::drawTriangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& color) {
    Color4F p = premultiplied(color);
    triangle(a, b, c, p, p, p);
}

void DrawNode::clear() {
    _vertices.clear();
    _content = 0;
}

void DrawNode::draw(Renderer& renderer, const Transform& transform) {
    static uint64_t lastContent = 0;
    if (_content == 0) _content = ++lastContent;
    renderer.drawTriangles(transform, _vertices, getDisplayedOpacity() / 255.f, _content);
}

}  // namespace engine
