#pragma once

#include "math/Geometry.h"
#include "scene/DrawNode.h"

namespace engine {
class AtlasLabel;
}

/// The FF circle: its picture and the count of balls still to place in its centre.
class CFFCircle : public engine::DrawNode {
public:
    static CFFCircle* create(float radius, float length, int number) {
        return engine::make<CFFCircle>(radius, length, number);
    }
    virtual bool init(float, float, int number);
    /// 0 shows nothing.
    void SetNumber(int number);
    int GetNumber() const { return m_number; }
    /// Turns every needle clockwise by `delta` degrees, keeping angles in [0, 360).
    void ChangeFFRotationDelta(float delta);

private:
    int m_number = 0;
    engine::AtlasLabel* m_label = nullptr;
};

/// An FF needle: a line from the circle's centre whose tip carries a ball once one has landed there.
class CFFBallNeedle : public engine::DrawNode {
public:
    static CFFBallNeedle* create(float length, float angle, int colour) {
        return engine::make<CFFBallNeedle>(length, angle, colour);
    }
    virtual bool init(float length, float angle, int colour);
    engine::Vec2 CalcPoint() const;
    /// Draws the needle again at `angle`, with the ball labelled `number` on its tip when `hasBall`.
    void Place(float angle, bool hasBall, int number);
    float Angle() const { return m_angle; }
    bool HasBall() const { return m_hasBall; }
    int GetNumber() const { return m_number; }
    int GetColour() const { return m_colour; }
    float BallRadius() const { return ballRadius; }

private:
    void ReDraw();

    int m_colour = 0;
    float m_length = 0;
    float m_angle = 0;
    float ballRadius = 26;
    bool m_hasBall = false;
    int m_number = 0;
};

/// A numbered ball waiting below the FF circle, node name "BallWithNo".
class CFFBallWithNumber : public engine::DrawNode {
public:
    static CFFBallWithNumber* create(engine::Vec2 labelAt, float radius, int number, int unused, int colour) {
        return engine::make<CFFBallWithNumber>(labelAt, radius, number, unused, colour);
    }
    virtual bool init(engine::Vec2 labelAt, float, int number, int, int colour);
    int GetNumber() const { return m_number; }
    int GetColour() const { return m_colour; }

private:
    int m_number = 0;
    int m_colour = 0;
};
