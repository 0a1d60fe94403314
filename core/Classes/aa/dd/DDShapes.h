#pragma once

#include "math/Geometry.h"
#include "shared/ShooterShapes.h"

/// A DD circle: its picture scaled to the radius. Its needles turn by changing their own angles.
class CDDCircle : public engine::DrawNode {
public:
    static CDDCircle* create(float radius, int unused) { return engine::make<CDDCircle>(radius, unused); }
    virtual bool init(float radius, int);
    /// Turns every needle clockwise by `delta` degrees, keeping angles in [0, 360).
    void ChangeDDRotationDelta(float delta);
};

/// A DD needle: a line from the circle's centre ending in a ball, which remembers the side its ball came from and can
/// pulse in length or ball size.
class CDDBallNeedle : public CBallNeedle {
public:
    static CDDBallNeedle* create(int radius, int length, float angle, int number, int colour, int directFrom) {
        return engine::make<CDDBallNeedle>(radius, length, angle, number, colour, directFrom);
    }
    virtual bool init(int radius, int length, float angle, int number, int colour, int directFrom);
    int getDirectFrom() const { return m_directFrom; }
    void setDirectFrom(int side) { m_directFrom = side; }
    int GetNumber() const override { return m_number; }
    int GetColour() const { return m_colour; }

    /// Sets the needle's angle, length and ball radius and draws it again.
    void Place(float angle, float length, float radius);
    engine::Vec2 CalcPoint() const;
    float Angle() const { return m_angle; }
    float Length() const { return m_length; }
    float Radius() const { return m_radius; }

private:
    void ReDraw();

    float m_angle = 0;
    float m_length = 0;
    float m_radius = 0;
    int m_colour = 0;
    int m_number = 0;
    int m_directFrom = -1;
};

/// A numbered ball waiting on one side of a DD circle.
class CDDBallWithNumber : public CBallWithNumber {
public:
    static CDDBallWithNumber* create(int label, bool showLabel, int colour) {
        return engine::make<CDDBallWithNumber>(label, showLabel, colour);
    }
    int side = 0;
};
