#pragma once

#include <array>
#include <vector>

#include "rules/LevelRecords.h"
#include "scene/DrawNode.h"

namespace engine {
class AtlasLabel;
}

/// The seven ball colours; index -1 asks for a random one.
engine::Color4F BallColour(int index);
int PickBallColour(int index);

/// A line from the circle's centre ending in a ball, node name "BallNeedle". It sits at the centre, so turning the
/// node turns the whole needle.
class CBallNeedle : public engine::DrawNode {
public:
    static CBallNeedle* create(int radius, int length, float angle, int number, int colour) {
        return engine::make<CBallNeedle>(static_cast<float>(radius), static_cast<float>(length), angle, number, colour);
    }
    virtual bool init(float radius, float length, float angle, int number, int colour);
    virtual int GetNumber() const { return m_number; }
    int GetColour() const { return m_colour; }
    float GetAngle() const { return m_angle; }
    /// Where the needle's ball is now, from the circle's centre, y up: its angle less the node's clockwise rotation.
    engine::Vec2 CalcPos() const;

private:
    float m_angle = 0;
    float m_length = 0;
    float m_radius = 0;
    int m_colour = 0;
    int m_number = 0;
};

/// A numbered ball waiting to be shot, node name "BallWithNo".
class CBallWithNumber : public engine::DrawNode {
public:
    static CBallWithNumber* create(int number, bool showNumber, int colour) {
        return engine::make<CBallWithNumber>(number, showNumber, colour);
    }
    bool init(int number, bool showNumber, int colour);
    int GetNumber() const { return m_number; }
    int GetColour() const { return m_colour; }

private:
    int m_number = 0;
    int m_colour = 0;
};

/// Fills a sector of `node` round its origin, clockwise from `startDegrees` (counter-clockwise from +x) through
/// `sweepDegrees`, between the two radii.
void DrawSolidSector(engine::DrawNode* node, float startDegrees, float sweepDegrees, float inner, float outer,
                     int segments, const engine::Color4F& colour);

/// The AA disc: its centre picture, the count it shows and its shaded sectors. Needles are its children at draw order
/// 0, over the shadows and under the centre picture, which covers where their lines meet.
class CAACircle : public engine::DrawNode {
public:
    static CAACircle* create(int number, const std::vector<MyShadow>& shadows) {
        return engine::make<CAACircle>(number, shadows);
    }
    virtual bool init(int number, const std::vector<MyShadow>& shadows);
    /// A negative number shows nothing.
    void ChangeNumber(int number);
    /// Every child at draw order 999, in front of the shadows.
    void ChangeAALocalZOrder();
    /// Turns every needle child by `delta` degrees, kept in [0, 360); the centre picture, the count and the shadows
    /// stay. The AA layer sets each needle from its rules instead, which comes to the same turn.
    void ChangeAARotationDelta(float delta);
    void drawSolidSector(float startDegrees, float sweepDegrees, float inner, float outer, int segments,
                         const engine::Color4F& colour) {
        DrawSolidSector(this, startDegrees, sweepDegrees, inner, outer, segments, colour);
    }

private:
    int m_number = 0;
    engine::AtlasLabel* m_label = nullptr;
};

/// The BB game's numbered ball: the same as `CBallWithNumber`, as a class of its own.
class CBBBallWithNumber : public CBallWithNumber {
public:
    static CBBBallWithNumber* create(int number, bool showNumber, int colour) {
        return engine::make<CBBBallWithNumber>(number, showNumber, colour);
    }
};

/// One coloured arc of a BB ring, drawn once round the ring's centre; its ring turns it by the node's rotation.
class CMyArcNode : public engine::DrawNode {
public:
    static CMyArcNode* create(int number) { return engine::make<CMyArcNode>(number); }
    virtual bool init(int number);
    int GetNumber() const { return m_number; }
    /// The extent in degrees clockwise from 3 o'clock, as laid before any turn.
    float Start() const { return m_start; }
    float End() const { return m_end; }
    void SetExtent(float start, float end) {
        m_start = start;
        m_end = end;
    }
    void drawSolidSector(float startDegrees, float sweepDegrees, float inner, float outer, int segments,
                         const engine::Color4F& colour) {
        DrawSolidSector(this, startDegrees, sweepDegrees, inner, outer, segments, colour);
    }

private:
    int m_number = 0;
    float m_start = 0;
    float m_end = 0;
};

/// The BB rings round a grey centre: up to three rings (0 innermost) of arcs laid clockwise from 3 o'clock in list
/// order, the outermost ending at the radius.
class CBBCircle : public engine::DrawNode {
public:
    static CBBCircle* create(const MyBBCircle& circle, const std::vector<MyArc>& ring0, const std::vector<MyArc>& ring1,
                             const std::vector<MyArc>& ring2) {
        return engine::make<CBBCircle>(circle, ring0, ring1, ring2);
    }
    virtual bool init(const MyBBCircle& circle, const std::vector<MyArc>& ring0, const std::vector<MyArc>& ring1,
                      const std::vector<MyArc>& ring2);
    /// Turns every arc of a ring clockwise by `delta` degrees, its rotation kept in [0, 360).
    void ChangeBBRotationDelta(int ring, float delta);
    /// Takes an arc off its ring and off the screen.
    void RemoveArc(int ring, CMyArcNode* arc);
    const std::vector<CMyArcNode*>& Arcs(int ring) const { return m_rings[static_cast<size_t>(ring)]; }
    int GetRadius() const { return m_radius; }

private:
    void DrawArcBy(float innerRadius, int ringCount, int ring, const std::vector<MyArc>& arcs);

    std::array<std::vector<CMyArcNode*>, 3> m_rings;
    int m_radius = 0;
};
