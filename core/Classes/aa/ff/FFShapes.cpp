/*
 * Draws the FF circle, its needles and the waiting balls. The circle shows a picture and a number,
 * while its needles are children found by the name "BallNeedle" and redrawn through Place whenever
 * angle or ball changes. A needle starts bare and gains its ball and label sprites on the first
 * draw that has a ball.
 */
#include "FFShapes.h"

#include <cmath>
#include <string>

#include "PubRandom.h"
#include "rules/RotationProgram.h"
#include "scene/AtlasLabel.h"
#include "scene/Sprite.h"
#include "shared/ShooterShapes.h"

namespace {

constexpr float kDegrees = 3.14159265358979f / 180;

engine::Sprite* ballPicture(int colour) {
    // Picture names count from 1, so colour 0 loads Ball_1.png.
    return engine::Sprite::create("Ball_" + std::to_string(colour + 1) + ".png");
}

engine::AtlasLabel* ballLabel(int number) {
    auto* label = engine::AtlasLabel::create(std::to_string(number), "BallNumber.png", 15, 20, '0');
    label->setAnchorPoint({0.5f, 0.5f});
    label->setName("NumberName");
    return label;
}

}  // namespace

// The radius and length are ignored, so the picture keeps its own size.
bool CFFCircle::init(float, float, int number) {
    if (!DrawNode::init()) return false;
    auto* picture = engine::Sprite::create("SmallCircle_" + std::to_string(PUB_GetRandWithRange(0, 6) + 1) + ".png");
    picture->setName("SmallCircle");
    addChild(picture, 1);
    m_label = engine::AtlasLabel::create("", "CircleNumber.png", 45, 60, '0');
    m_label->setAnchorPoint({0.5f, 0.5f});
    m_label->setName("NumberName");
    addChild(m_label, 1);
    // The label must exist by now, since SetNumber writes to it.
    SetNumber(number);
    return true;
}

void CFFCircle::SetNumber(int number) {
    m_number = number;
    m_label->setString(number == 0 ? std::string() : std::to_string(number));
}

void CFFCircle::ChangeFFRotationDelta(float delta) {
    for (engine::Node* child : getChildren()) {
        if (child->getName() != "BallNeedle") continue;
        auto* needle = static_cast<CFFBallNeedle*>(child);
        // A needle at 10 turned by 30 wraps from -20 to 340. Its ball and number are passed
        // through unchanged.
        needle->Place(WrapDegrees(needle->Angle() - delta), needle->HasBall(), needle->GetNumber());
    }
}

bool CFFBallNeedle::init(float length, float angle, int colour) {
    if (!DrawNode::init()) return false;
    setName("BallNeedle");
    m_colour = PickBallColour(colour);
    m_length = length;
    // Draws at once, so colour and length have to be set before it.
    Place(angle, false, 0);
    return true;
}

engine::Vec2 CFFBallNeedle::CalcPoint() const {
    return {m_length * std::cos(m_angle * kDegrees), m_length * std::sin(m_angle * kDegrees)};
}

void CFFBallNeedle::Place(float angle, bool hasBall, int number) {
    m_angle = angle;
    m_hasBall = hasBall;
    m_number = number;
    ReDraw();
}

void CFFBallNeedle::ReDraw() {
    // Drops the old line, which would otherwise stay beside the new one.
    clear();
    const engine::Vec2 tip = CalcPoint();
    drawSegment({0, 0}, tip, 2, BallColour(m_colour));
    if (!m_hasBall) return;
    engine::Node* ball = getChildByName("FFBall");
    if (!ball) {
        // A landed ball takes the needle's colour, whatever it had while waiting.
        ball = ballPicture(m_colour);
        ball->setName("FFBall");
        addChild(ball, 1);
    }
    ball->setPosition(tip);
    engine::Node* label = getChildByName("NumberName");
    // Ball and label are made once and afterwards only moved, so the label keeps the number it was
    // created with.
    if (!label) {
        label = ballLabel(m_number);
        addChild(label, 1);
    }
    label->setPosition(tip);
}

bool CFFBallWithNumber::init(engine::Vec2 labelAt, float, int number, int, int colour) {
    if (!DrawNode::init()) return false;
    setName("BallWithNo");
    m_colour = PickBallColour(colour);
    auto* picture = ballPicture(m_colour);
    picture->setName("SmallCircle");
    addChild(picture, 1);
    // Number 0 gives a ball without a label.
    if (number != 0) {
        auto* label = ballLabel(number);
        label->setPosition(labelAt);
        addChild(label, 1);
    }
    m_number = number;
    return true;
}
