#pragma once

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

/// The AA disc: its centre picture, the count it shows and its shaded sectors. Needles added below draw order 0 lie
/// behind the drawing, so the shadows hide them.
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

private:
    int m_number = 0;
    engine::AtlasLabel* m_label = nullptr;
};
