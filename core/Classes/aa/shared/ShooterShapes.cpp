/*
 * Draws the pieces of the shooter playfields: numbered balls, needles with a ball at the tip, the
 * AA centre with its grey sectors, and the BB centre with rings of coloured arcs. Each `init`
 * builds its picture once from child nodes; play then changes rotations, numbers and membership
 * without redrawing. Colours come from one table of seven, whose index also picks the ball
 * picture. The node names set here matter, since the rotation code finds needles by name.
 */
#include "ShooterShapes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PubRandom.h"
#include "rules/RotationProgram.h"
#include "scene/AtlasLabel.h"
#include "scene/Sprite.h"

namespace {

constexpr unsigned char kColours[7][3] = {{255, 204, 51},  {153, 204, 51},  {51, 153, 204}, {255, 102, 102},
                                          {102, 102, 153}, {102, 204, 153}, {204, 51, 153}};
constexpr float kDegrees = 3.14159265358979f / 180;

// Pictures count from 1 and colours from 0: colour 0 is "Ball_1.png", colour 6 is "Ball_7.png".
std::string ballPicture(int colour) {
    return "Ball_" + std::to_string(colour + 1) + ".png";
}

engine::AtlasLabel* ballNumber(engine::Node* parent, int number, engine::Vec2 at) {
    auto* label = engine::AtlasLabel::create(std::to_string(number), "BallNumber.png", 15, 20, '0');
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(at);
    parent->addChild(label, 2);
    return label;
}

}  // namespace

// An index outside 0 to 6 gets the first colour. Bytes are scaled to 0 to 1, so {255, 204, 51}
// becomes {1, 0.8, 0.2}.
engine::Color4F BallColour(int index) {
    const unsigned char* c = kColours[index >= 0 && index < 7 ? index : 0];
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1};
}

// Unlike `BallColour`, an index out of range asks for a random colour here, so -1 works as "any".
int PickBallColour(int index) {
    if (index >= 0 && index < 7) return index;
    return static_cast<int>(PUB_GetRandWithRange(0, 6));
}

bool CBallNeedle::init(float radius, float length, float angle, int number, int colour) {
    if (!DrawNode::init()) return false;
    // Resolved once and kept, so that the line and the ball picture match even when the colour is
    // random.
    m_colour = PickBallColour(colour);
    // The angle runs counter-clockwise from +x: 90 degrees and length 200 put the ball at about
    // (0, 200).
    const engine::Vec2 tip{length * std::cos(angle * kDegrees), length * std::sin(angle * kDegrees)};
    drawSegment({0, 0}, tip, 1.5f, BallColour(m_colour));
    auto* ball = engine::Sprite::create(ballPicture(m_colour));
    ball->setPosition(tip);
    ball->setName("SmallBall");
    addChild(ball, 1);
    // 0 means a ball without a number.
    if (number != 0) ballNumber(this, number, tip);
    m_angle = angle;
    m_length = length;
    m_radius = radius;
    m_number = number;
    // `ChangeAARotationDelta` turns only children with this name.
    setName("BallNeedle");
    return true;
}

// Worked out from the fixed angle and the present rotation, so the result follows each turn of the
// needle.
engine::Vec2 CBallNeedle::CalcPos() const {
    const NeedlePoint ball = NeedleBallPos(m_angle, getRotation(), m_length);
    return {ball.x, ball.y};
}

bool CBallWithNumber::init(int number, bool showNumber, int colour) {
    if (!DrawNode::init()) return false;
    setName("BallWithNo");
    m_colour = PickBallColour(colour);
    auto* ball = engine::Sprite::create(ballPicture(m_colour));
    addChild(ball, 1);
    // The flag decides only whether the number is drawn; `m_number` is kept either way, and 0 can
    // be shown here.
    if (showNumber) ballNumber(this, number, {0, 0});
    m_number = number;
    return true;
}

bool CAACircle::init(int number, const std::vector<MyShadow>& shadows) {
    if (!DrawNode::init()) return false;
    auto* centre = engine::Sprite::create("SmallCircle_" + std::to_string(PUB_GetRandWithRange(0, 6) + 1) + ".png");
    centre->setName("SmallCircle");
    addChild(centre, 1);
    m_label = engine::AtlasLabel::create("", "CircleNumber.png", 45, 60, '0');
    m_label->setAnchorPoint({0.5f, 0.5f});
    addChild(m_label, 2);
    // Needs `m_label`, so it has to follow the label's creation.
    ChangeNumber(number);
    const engine::Color4F grey{0.5f, 0.5f, 0.5f, 1};
    for (const MyShadow& shadow : shadows) {
        // Sectors of almost no sweep are skipped, as there is nothing to see.
        if (std::fabs(shadow.sweep) > 0.01f) drawSolidSector(shadow.start, shadow.sweep, 95, 300, 300, grey);
    }
    return true;
}

void CAACircle::ChangeNumber(int number) {
    m_number = number;
    // A negative number blanks the label but is still stored.
    m_label->setString(number < 0 ? std::string() : std::to_string(number));
}

void CAACircle::ChangeAALocalZOrder() {
    // This levels the draw orders 1 and 2 given in `init`; the children all end up on the same
    // order.
    for (engine::Node* child : getChildren()) child->setLocalZOrder(999);
}

void CAACircle::ChangeAARotationDelta(float delta) {
    for (engine::Node* child : getChildren()) {
        if (child->getName() != "BallNeedle") continue;
        float rotation = child->getRotation() + delta;
        // The cast drops the fraction toward zero: 725 loses two turns and becomes 5, while -30
        // loses none and the next line lifts it to 330.
        rotation -= 360.0f * static_cast<float>(static_cast<int>(rotation) / 360);
        if (rotation < 0) rotation += 360;
        child->setRotation(rotation);
    }
}

void DrawSolidSector(engine::DrawNode* node, float startDegrees, float sweepDegrees, float inner, float outer,
                     int segments, const engine::Color4F& colour) {
    // Angles run clockwise from +y, so that a positive sweep turns clockwise on the screen.
    const float first = (90 - startDegrees) * kDegrees;
    // `segments` must be at least 1, since it divides the sweep. With start 0 and sweep 90 the
    // angle runs from 90 to 180, which is from +x down to -y.
    const float step = sweepDegrees * kDegrees / static_cast<float>(segments);
    auto at = [](float radius, float theta) {
        return engine::Vec2{radius * std::sin(theta), radius * std::cos(theta)};
    };
    // Both edges get `segments` + 1 points, paired by index to form the band.
    std::vector<engine::Vec2> inside, outside;
    for (int i = 0; i <= segments; ++i) {
        // The last edge where the last segment ends, one step past its start.
        const float a = i < segments ? first + step * static_cast<float>(i)
                                     : first + step * static_cast<float>(segments - 1) + step;
        inside.push_back(at(inner, a));
        outside.push_back(at(outer, a));
    }
    node->drawBand(inside, outside, colour);
}

bool CMyArcNode::init(int number) {
    if (!DrawNode::init()) return false;
    m_number = number;
    return true;
}

bool CBBCircle::init(const MyBBCircle& circle, const std::vector<MyArc>& ring0, const std::vector<MyArc>& ring1,
                     const std::vector<MyArc>& ring2) {
    if (!DrawNode::init()) return false;
    const int count = (ring0.empty() ? 0 : 1) + (ring1.empty() ? 0 : 1) + (ring2.empty() ? 0 : 1);
    // Each used ring takes 48 from the radius: radius 300 with three rings leaves a centre of 156.
    const float centre = static_cast<float>(circle.radius) - 48.0f * static_cast<float>(count);
    auto* grey = engine::Sprite::create("SmallCircle_Gray.png");
    grey->setName("SmallCircle");
    const float half = grey->getContentSize().width / 2;
    // The check avoids dividing by zero for a picture without a size.
    if (half > 0) grey->setScale(centre / half);
    addChild(grey, 1);
    DrawArcBy(centre, count, 0, ring0);
    DrawArcBy(centre, count, 1, ring1);
    DrawArcBy(centre, count, 2, ring2);
    m_radius = circle.radius;
    return true;
}

// With a centre of 156 and three rings, ring 0 spans 161 to 204, ring 1 209 to 252 and ring 2 257
// to 300. Fewer rings must fill from the outside: with two, ring 1 starts 5 past the centre, while
// ring 0 would fall inside it.
void CBBCircle::DrawArcBy(float innerRadius, int ringCount, int ring, const std::vector<MyArc>& arcs) {
    // Rings 43 wide with 5 between, the outermost ending at the radius.
    const float gap = 5.0f * static_cast<float>(ring + ringCount - 2);
    const float base = 43.0f * static_cast<float>(ring + ringCount - 3);
    const float inner = innerRadius + gap + base;
    const float outer = inner + 43;
    // Arcs are laid end to end: spans 90 and 120 get the extents 0 to 90 and 90 to 210.
    float used = 0;
    for (const MyArc& arc : arcs) {
        CMyArcNode* node = CMyArcNode::create(arc.number);
        // The span also sets the detail, one segment per two degrees but at least four: 120 gives
        // 60, and 6 gives 4.
        const float span = static_cast<float>(arc.span);
        // Enough segments for a smooth edge at any radius, without filling the frame with triangles.
        node->drawSolidSector(-used, span, inner, outer, std::max(4, static_cast<int>(span / 2)),
                              BallColour(arc.number));
        node->SetExtent(used, used + span);
        used += span;
        addChild(node);
        // The ring list holds plain pointers for lookup, so it must stay in step with the child
        // list.
        m_rings[static_cast<size_t>(ring)].push_back(node);
    }
}

// `ring` is not checked and must be 0 to 2. Only the node's rotation changes; the extent stays as
// laid out.
void CBBCircle::ChangeBBRotationDelta(int ring, float delta) {
    for (CMyArcNode* arc : m_rings[static_cast<size_t>(ring)])
        arc->setRotation(WrapDegrees(arc->getRotation() + delta));
}

void CBBCircle::RemoveArc(int ring, CMyArcNode* arc) {
    std::vector<CMyArcNode*>& arcs = m_rings[static_cast<size_t>(ring)];
    // Taken off the list first, because leaving the parent may destroy the node and leave a
    // dangling pointer behind. The other arcs keep their places, so a gap opens in the ring.
    arcs.erase(std::remove(arcs.begin(), arcs.end(), arc), arcs.end());
    arc->removeFromParent();
}
