#pragma once

#include <cstdint>
#include <vector>

#include "scene/Node.h"

namespace engine {

/// Shapes in the node's own space, drawn with smooth (antialiased) edges. Shapes stay until `clear`.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    void drawDot(Vec2 centre, float radius, const Color4F& color);
    /// A line with round ends; `radius` is half its width.
    void drawSegment(Vec2 from, Vec2 to, float radius, const Color4F& color);
    /// A convex or star-shaped polygon, filled, with an outline of `borderWidth` (0 for none).
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth, const Color4F& border);
    void drawSolidCircle(Vec2 centre, float radius, const Color4F& color);
    void drawCircle(Vec2 centre, float radius, float lineWidth, const Color4F& color);
    /// A ring sector from `startDegrees` clockwise through `sweepDegrees`, between two radii. 0 degrees points up.
    void drawArc(Vec2 centre, float innerRadius, float outerRadius, float startDegrees, float sweepDegrees,
                 const Color4F& color);
    void drawRect(Vec2 from, Vec2 to, const Color4F& color);
    /// The band between two lines of points, point i of one facing point i of the other, filled as the plain
    /// triangles of the quads between them would fill it (no smoothing), in fewer long thin triangles: a software
    /// GL pays for every block of pixels that a triangle's edges cross.
    void drawBand(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer, const Color4F& color);
    /// A plain triangle, no smoothing (shapes built from many triangles would show seams).
    void drawTriangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& color);
    /// A segment one unit wide.
    void drawLine(Vec2 from, Vec2 to, const Color4F& color) { drawSegment(from, to, 0.5f, color); }
    void drawSolidRect(Vec2 from, Vec2 to, const Color4F& color);
    void clear();

    /// Triangles so far: x, y, r, g, b, a (premultiplied) per vertex; for the renderer and tests.
    const std::vector<float>& vertices() const { return _vertices; }
    void draw(Renderer& renderer, const Transform& transform) override;
    DrawNode() = default;

private:
    void triangle(Vec2 a, Vec2 b, Vec2 c, const Color4F& ca, const Color4F& cb, const Color4F& cc);
    /// A filled polygon with a one-pixel feathered rim.
    void fan(const std::vector<Vec2>& outline, const Color4F& color);
    void strip(const std::vector<Vec2>& inner, const std::vector<Vec2>& outer, const Color4F& color, bool closed);

    std::vector<float> _vertices;
    // Names the vertices for the renderer: 0 after a change, a new number at the next draw.
    uint64_t _content = 0;
};

}  // namespace engine
