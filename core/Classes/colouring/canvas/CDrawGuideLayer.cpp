/*
 * Runs the canvas as a guided lesson by laying two masks, a tip picture and an animated hand over
 * the ordinary canvas. A pen press and then a shade press each move the gap between the masks, and
 * from there m_status follows the picture: 0 before the first fill, 1 after it, 3 once a zoom in
 * has ended. A zoom out after that schedules GuideOver, whose button stores the outcome and goes
 * to the hub. DrawPic::init has to run first, because it builds the controls under the masks and
 * the listener that calls these touch overrides.
 */
#include "canvas/CDrawGuideLayer.h"
#include "ColouringSupport.h"

#include "actions/Actions.h"
#include "actions/Animate.h"
#include "actions/AnimationCache.h"
#include "dialogs/DialogKit.h"
#include "hub/CCategoryScene.h"
#include "input/Touch.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "storage/KeyValueStore.h"
#include "ui/Layout.h"

namespace {

// At z 100 a mask lies over the canvas controls, which sit at z 1 to 8, and under the tip at 101
// and the hand at 200.
engine::ui::Layout* mask(engine::Node* parent) {
    auto* layout = engine::ui::Layout::create();
    layout->setBackgroundColor({0, 0, 0}, 60);
    // Every mask spans the design's width, so that it dims the borders of a 3:4 frame beside it too.
    layout->setFullScreenDrawing(true);
    layout->setTouchEnabled(true);
    parent->addChild(layout, 100);
    return layout;
}

void place(engine::ui::Layout* layout, engine::Size size, engine::Vec2 at) {
    layout->setContentSize(size);
    layout->setPosition(at);
}

}  // namespace

void CDrawGuideLayer::onExit() {
    DrawPic::onExit();
    VuskReleaseGuideIcon();
}

bool CDrawGuideLayer::init(int zOrder) {
    if (!DrawPic::init(zOrder)) return false;
    engine::Size v = engine::Director::instance().getVisibleSize();
    // The upper mask spans y 440 to 1280 and the lower one 0 to 120, so the pen rows at 360 and
    // 270 stay open.
    LayoutZhezhao1 = mask(this);
    place(LayoutZhezhao1, {v.width, 840}, {0, 440});
    LayoutZhezhao2 = mask(this);
    place(LayoutZhezhao2, {v.width, 120}, {0, 0});
    SpriteTip = engine::Sprite::create("VuskGuide/Readme_5.png");
    if (SpriteTip) {
        SpriteTip->setPosition(v.width / 2, 540);
        addChild(SpriteTip, 101);
    }
    SpriteAni = engine::Sprite::create();
    addChild(SpriteAni, 200);
    playHand("Guide_ClickName", {v.width / 2 + 60, 290});
    return true;
}

void CDrawGuideLayer::showTip(const char* picture) {
    if (SpriteTip) SpriteTip->setTexture(std::string(picture));
}

void CDrawGuideLayer::playHand(const char* animation, engine::Vec2 at) {
    if (!SpriteAni) return;
    // The last hand animation repeats forever, so it has to be stopped before another one starts
    // on the same sprite.
    SpriteAni->stopAllActions();
    SpriteAni->setPosition(at);
    VuskLoadGuideIcon();  // at once, if the start-up's background decoding has not finished yet
    if (engine::Animation* cached = engine::AnimationCache::instance().get(animation)) {
        SpriteAni->runAction(engine::RepeatForever::create(engine::Animate::create(cached)));
    }
}

// Unlike the canvas's own handler, this keeps the current shade and does not look up the one last
// used with the pen. The new gap, y 78 to 220, opens the shade row.
void CDrawGuideLayer::touchColorBtnEvent(int tag) {
    m_penIndex = tag;
    engine::KeyValueStore::instance().setInt("color_choose", tag);
    selectColor(m_typeChoose, m_penIndex, m_shadeIndex);
    showTip("VuskGuide/Readme_6.png");
    playHand("Guide_ClickName", {360, 110});
    place(LayoutZhezhao1, {720, 1060}, {0, 220});
    place(LayoutZhezhao2, {720, 78}, {0, 0});
}

void CDrawGuideLayer::touchBlockBtnEvent(int tag) {
    m_shadeIndex = tag;
    engine::KeyValueStore::instance().setInt("block_choose", tag);
    selectColor(m_typeChoose, m_penIndex, m_shadeIndex);
    showTip("VuskGuide/Readme_7.png");
    playHand("Guide_ClickName", {360, 840});
    // The gap now runs from y 465 to 1180, over the picture, while pens and shades are covered.
    place(LayoutZhezhao1, {720, 100}, {0, 1180});
    place(LayoutZhezhao2, {720, 465}, {0, 0});
}

// Unlike the canvas, the tutorial stores every touch that begins in one event, so that a pinch whose two fingers
// land together measures from where they landed.
void CDrawGuideLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (m_touchCount > 1 || touches.empty()) return;
    // onTouchesEnded compares the scale at release with this one to tell a zoom in from a zoom
    // out.
    m_beginScale = m_picSprite ? m_picSprite->getScale() : 1;
    int n = static_cast<int>(touches.size());
    m_touchCount += n;
    m_moved = 0;
    m_inBand = 0;
    if (n >= 2) {
        m_touchPoint1 = touches[0]->getLocation();
        m_touchPoint2 = touches[1]->getLocation();
    } else {
        (m_touchCount == 1 ? m_touchPoint1 : m_touchPoint2) = touches[0]->getLocation();
    }
    if (m_touchCount == 1) m_inBand = inBand(m_touchPoint1.y) ? 1 : 0;
    // One finger down plus two landing together makes a count of 3; m_inBand then stays 0 and the
    // moves of that gesture are ignored.
    if (m_touchCount == 2) m_inBand = inBand(m_touchPoint1.y) && inBand(m_touchPoint2.y) ? 1 : 0;
}

void CDrawGuideLayer::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    // Until the first fill the picture can be neither dragged nor zoomed, and m_moved stays 0.
    if (m_status == 0) return;
    DrawPic::onTouchesMoved(touches);
}

void CDrawGuideLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (m_touchCount <= 0 || touches.empty() || touches[0]->getId() >= 2) return;
    // Read before processMove, which sets a scale below 1 back to 1; a zoom out to 0.8 would
    // otherwise be lost.
    float scale = m_picSprite ? m_picSprite->getScale() : 1;
    bool zoomedIn = false;
    // With a fill made, a pinch from 1 to 1.5 counts as the zoom in. The status passes through 2
    // and is 3 by the end of this call, so a later pinch from 1.5 to 1.2 is the zoom out.
    if (m_status == 1 && scale > m_beginScale) {
        m_status = 2;
        zoomedIn = true;
    }
    bool zoomedOut = false;
    if (m_status == 2 && !zoomedIn && scale < m_beginScale)
        m_status = 3;
    else if (m_status == 3 && scale < m_beginScale)
        zoomedOut = true;
    bool filled = false;
    if (m_touchCount == 1) {
        engine::Vec2 location = touches[0]->getLocation();
        if (m_inBand == 1 && m_moved == 0 && inBand(location.y)) {
            if (m_status == 0 || m_status == 2) {
                m_status = 1;
                filled = true;
            }
            acceptTap(location);
        }
    }
    processMove();
    m_touchCount = std::max(0, m_touchCount - static_cast<int>(touches.size()));
    if (zoomedIn) {
        showTip("VuskGuide/Readme_9.png");
        playHand("Guide_Small", {390, 840});
        m_status = 3;
    } else if (m_status == 1) {
        showTip("VuskGuide/Readme_8.png");
        playHand("Guide_Zoom", {390, 840});
    }
    // The two fingers of a pinch may lift in separate events; m_over keeps the end from being
    // scheduled twice.
    if (zoomedOut && !m_over) {
        m_over = true;
        runAction(
            engine::Sequence::create(engine::Delay::create(1.0f), engine::CallFunc::create([this] { GuideOver(); })));
    }
    (void)filled;
}

void CDrawGuideLayer::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    m_touchCount -= static_cast<int>(touches.size());
    if (m_touchCount < 0) m_touchCount = 0;
    processMove();
}

void CDrawGuideLayer::GuideOver() {
    if (LayoutZhezhao2) LayoutZhezhao2->setVisible(false);
    // This mask now covers the whole 720 by 1280 design, so that only what lies above it can still
    // be pressed.
    place(LayoutZhezhao1, {720, 1280}, {0, 0});
    if (SpriteAni) SpriteAni->setVisible(false);
    if (SpriteTip) {
        showTip("VuskGuide/Readme_10.png");
        SpriteTip->setPosition(360, 800);
    }
    // One above the tip gives 102, which also puts the button over the mask at 100.
    int z = SpriteTip ? SpriteTip->getLocalZOrder() + 1 : 102;
    ns_common::addButton(this, "VuskGuide/tuichuyingdao.png", {360, 755}, 0, z, [this](int) { TouchBtn(); });
}

void CDrawGuideLayer::TouchBtn() {
    auto& store = engine::KeyValueStore::instance();
    store.setInt("choose_pic_type", 1);
    store.setInt("vusk_gudie", 1);
    // The last argument is where the canvas's back button passes whether an interstitial is due;
    // the lesson passes false.
    if (auto* hub = CCategoryScene::create(0, 1, false)) engine::Director::instance().replaceScene(hub);
}
