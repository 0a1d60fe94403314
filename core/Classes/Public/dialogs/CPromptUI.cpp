/*
 * Builds a guide layer that darkens the screen except for one hole and adds a tip at a position of
 * its own. Both init variants first make the clip node with its shade and hole, then the tip, as a
 * still picture or as an animation. The hole sprite has two jobs: it is the stencil that cuts the
 * shade, and its content size is the box against which touches are tested. The shade's and the
 * hole's listeners share that test and take opposite answers.
 */
#include "dialogs/CPromptUI.h"

#include <algorithm>

#include "actions/Actions.h"
#include "actions/Animate.h"
#include "actions/Animation.h"
#include "input/TouchListener.h"
#include "render/TextureCache.h"
#include "scene/ClipNode.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Sprite.h"

namespace {

constexpr const char* kShadePicture = "guide/bantouming.png";

}  // namespace

bool CPromptUI::init(engine::Vec2 holePosition, engine::Size holeSize, engine::Vec2 tipPosition,
                     const char* tipPicture) {
    if (!engine::Layer::init()) return false;
    CreateClipNode(holePosition, holeSize);
    CreateTip(tipPosition, tipPicture);
    return true;
}

bool CPromptUI::init(engine::Vec2 holePosition, engine::Size holeSize, engine::Vec2 tipPosition,
                     const std::vector<std::string>& frames, float delay, bool loop) {
    if (!engine::Layer::init()) return false;
    CreateClipNode(holePosition, holeSize);
    CreateAnimateTip(tipPosition, frames, delay, loop);
    return true;
}

void CPromptUI::CreateClipNode(engine::Vec2 position, engine::Size size) {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    m_pClipNode = engine::ClipNode::create();
    m_pClipNode->setFullScreenDrawing(true);
    m_pClipNode->setAnchorPoint({0.5f, 0.5f});
    m_pClipNode->setPosition(0, 0);
    addChild(m_pClipNode);

    engine::Texture* texture = engine::TextureCache::instance().addImage(kShadePicture);
    // Without the picture an empty sprite stands in, so that the listeners and the stencil still
    // have a node to hang on.
    m_pShade = texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
    m_pShade->setFullScreenDrawing(true);
    m_pShade->setAnchorPoint({0.5f, 0.5f});
    m_pShade->setPosition(visible.width / 2, visible.height / 2);
    m_pClipNode->addChild(m_pShade);
    engine::TouchListener* shade = engine::TouchListener::create();
    // Swallowing applies to touches this listener claims, and onTouchBeganHyline claims those
    // outside the hole; a touch inside goes on to the nodes below.
    shade->setSwallowTouches(true);
    shade->onTouchBegan = [this](engine::Touch* touch) { return onTouchBeganHyline(touch); };
    shade->onTouchMoved = [this](engine::Touch* touch) { onTouchMovedHyline(touch); };
    shade->onTouchEnded = [this](engine::Touch* touch) { onTouchEndedHyline(touch); };
    m_pShade->addTouchListener(shade);

    m_pHole = texture ? engine::Sprite::createWithTexture(texture, {0, 0, size.width, size.height})
                      : engine::Sprite::create();
    // Set by hand because the empty sprite has no picture to take a size from, and insideHole
    // measures against this size.
    m_pHole->setContentSize(size);
    m_pHole->setAnchorPoint({0.5f, 0.5f});
    m_pHole->setPosition(position);
    // The lit hole is a stadium inside the hole's box (a circle when the box is square), so that it follows a round
    // or pill-shaped button; touches still pass through the whole box. The clip tests the stencil's alpha: the
    // hole's own cut of the translucent shade falls below it and only the solid shape marks the hole.
    float radius = std::min(size.width, size.height) / 2;
    // For a 200 by 80 hole the radius is 40 and the segment runs from (40, 40) to (160, 40); for
    // 80 by 80 both ends fall on (40, 40) and a dot is drawn.
    engine::Vec2 from{radius, radius}, to{size.width - radius, size.height - radius};
    engine::DrawNode* shape = engine::DrawNode::create();
    if (from == to) {
        shape->drawDot(from, radius, {1, 1, 1, 1});
    } else {
        shape->drawSegment(from, to, radius, {1, 1, 1, 1});
    }
    m_pHole->addChild(shape);
    m_pClipNode->setStencil(m_pHole);
    m_pClipNode->setAlphaThreshold(0.99f);
    // Inverted, so the shade is drawn where the stencil fails the alpha test, that is, around the
    // solid shape.
    m_pClipNode->setInverted(true);
    engine::TouchListener* hole = engine::TouchListener::create();
    hole->onTouchBegan = [this](engine::Touch* touch) { return onTouchBeganBox(touch); };
    hole->onTouchMoved = [this](engine::Touch* touch) { onTouchMovedBox(touch); };
    hole->onTouchEnded = [this](engine::Touch* touch) { onTouchEndedBox(touch); };
    m_pHole->addTouchListener(hole);
}

// Half-open on both axes: in a 200 by 80 hole (0, 0) is inside and (200, 40) is outside.
bool CPromptUI::insideHole(engine::Touch* touch) const {
    engine::Vec2 local = m_pHole->convertToNodeSpace(touch->getLocation());
    engine::Size size = m_pHole->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x < size.width && local.y < size.height;
}

bool CPromptUI::onTouchBeganHyline(engine::Touch* touch) {
    return !insideHole(touch);
}

bool CPromptUI::onTouchBeganBox(engine::Touch* touch) {
    return insideHole(touch);
}

// A null picture, or one that does not load, leaves m_pTip null, and the shade works without a
// tip.
void CPromptUI::CreateTip(engine::Vec2 position, const char* picture) {
    if (!picture) return;
    m_pTip = engine::Sprite::create(picture);
    if (!m_pTip) return;
    m_pTip->setAnchorPoint({0.5f, 0.5f});
    m_pTip->setPosition(position);
    addChild(m_pTip);
}

void CPromptUI::CreateAnimateTip(engine::Vec2 position, const std::vector<std::string>& frames, float delay,
                                 bool loop) {
    m_pTip = engine::Sprite::create();
    m_pTip->setAnchorPoint({0.5f, 0.5f});
    m_pTip->setPosition(position);
    addChild(m_pTip);
    engine::Animation* animation = engine::Animation::create({}, delay);
    for (const std::string& frame : frames) animation->addFrameWithFile(frame);
    // Leaves the last frame standing after a single run; restoring would bring back the empty
    // sprite the tip starts as.
    animation->setRestoreOriginalFrame(false);
    engine::Action* play = engine::Animate::create(animation);
    m_pTip->runAction(loop ? engine::RepeatForever::create(play) : play);
}
