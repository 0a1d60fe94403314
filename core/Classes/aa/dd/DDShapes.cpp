/*
 * Draws the DD circle and its needles. Needles are children of the circle named "BallNeedle", and
 * turning the circle means giving each one a new angle through Place, which stores the geometry
 * and redraws line and ball.
 */
#include "DDShapes.h"

#include <cmath>
#include <string>

#include "PubRandom.h"
#include "rules/RotationProgram.h"
#include "scene/Sprite.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180;

}  // namespace

bool CDDCircle::init(float radius, int) {
    if (!DrawNode::init()) return false;
    auto* picture = engine::Sprite::create("SmallCircle_" + std::to_string(PUB_GetRandWithRange(0, 6) + 1) + ".png");
    picture->setName("SmallCircle");
    const float half = picture->getContentSize().width / 2;
    // Half the picture's width counts as its radius: radius 90 on a 200 wide picture gives scale
    // 0.9. A picture of no width keeps its scale.
    if (half > 0) picture->setScale(radius / half);
    addChild(picture, 1);
    return true;
}

void CDDCircle::ChangeDDRotationDelta(float delta) {
    for (engine::Node* child : getChildren()) {
        // The cast below relies on this name, since the circle's picture is a child too.
        if (child->getName() != "BallNeedle") continue;
        auto* needle = static_cast<CDDBallNeedle*>(child);
        needle->Place(WrapDegrees(needle->Angle() - delta), needle->Length(), needle->Radius());
    }
}

bool CDDBallNeedle::init(int radius, int length, float angle, int number, int colour, int directFrom) {
    // The base's own drawing is not wanted: the line and ball are drawn again whenever the needle moves.
    if (!DrawNode::init()) return false;
    m_number = number;
    m_directFrom = directFrom;
    m_colour = PickBallColour(colour);
    setName("BallNeedle");
    auto* ball = engine::Sprite::create("Ball_" + std::to_string(m_colour + 1) + ".png");
    ball->setName("DDBall");
    addChild(ball, 1);
    // Comes last because drawing needs the colour and looks the ball up by name.
    Place(angle, static_cast<float>(length), static_cast<float>(radius));
    return true;
}

engine::Vec2 CDDBallNeedle::CalcPoint() const {
    return {m_length * std::cos(m_angle * kDegrees), m_length * std::sin(m_angle * kDegrees)};
}

void CDDBallNeedle::Place(float angle, float length, float radius) {
    m_angle = angle;
    m_length = length;
    m_radius = radius;
    ReDraw();
}

void CDDBallNeedle::ReDraw() {
    clear();
    const engine::Vec2 tip = CalcPoint();
    drawSegment({0, 0}, tip, 1.5f, BallColour(m_colour));
    if (engine::Node* ball = getChildByName("DDBall")) {
        ball->setPosition(tip);
        // Scale 1 stands for radius 20, so radius 30 gives 1.5.
        ball->setScale(m_radius / 20);
    }
}
