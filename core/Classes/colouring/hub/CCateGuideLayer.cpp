#include "hub/CCateGuideLayer.h"
#include "ColouringSupport.h"

#include "actions/Actions.h"
#include "actions/Animate.h"
#include "actions/AnimationCache.h"
#include "canvas/DrawPicScene.h"
#include "dialogs/TouchHandlers.h"
#include "hub/CLayoutWithData.h"
#include "input/Touch.h"
#include "scene/ClipNode.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ScrollView.h"

namespace {

constexpr const char* kMaskName = "ZheZhaoLayout";
constexpr float kHoleBottom = 794;
constexpr float kHoleHeight = 370;

}  // namespace

bool CCateGuideLayer::init(int, int tutorialFlag, bool showAd) {
    if (!CCategoryLayer::init(0, showAd)) return false;
    m_step = 0;
    m_tutorialFlag = tutorialFlag;
    setName("CCateGuideLayer");
    engine::Size v = engine::Director::instance().getVisibleSize();
    auto* mask = engine::ui::Layout::create();
    mask->setBackgroundColor({0, 0, 0}, 60);
    // The mask spans the design's width, so that it dims the borders of a 3:4 frame beside it too.
    mask->setFullScreenDrawing(true);
    mask->setContentSize({v.width, v.height - 136});
    mask->setPosition(0, 136);
    mask->setTouchEnabled(true);
    mask->setName(kMaskName);
    addChild(mask, 100);
    if (m_strip) m_strip->setLocalZOrder(101);
    CreateTipImg();
    for (auto* button : m_sourceButtons) {
        if (button) button->setTouchEnabled(false);
    }
    for (auto* button : m_categoryButtons) {
        if (button) button->setTouchEnabled(button->getTag() == kGuideType);
    }
    return true;
}

void CCateGuideLayer::onExit() {
    CCategoryLayer::onExit();
    VuskReleaseGuideIcon();
}

void CCateGuideLayer::playFinger(const char* animation, engine::Vec2 at) {
    if (!m_finger) return;
    m_finger->stopAllActions();
    m_finger->setPosition(at);
    m_finger->setFlippedY(false);
    m_finger->setAnchorPoint({0.5f, 0.5f});
    VuskLoadGuideIcon();  // at once, if the start-up's background decoding has not finished yet
    if (engine::Animation* cached = engine::AnimationCache::instance().get(animation)) {
        m_finger->runAction(engine::RepeatForever::create(engine::Animate::create(cached)));
    }
}

void CCateGuideLayer::CreateTipImg() {
    engine::Size v = engine::Director::instance().getVisibleSize();
    m_tip = engine::ui::ImageView::create("VuskGuide/Readme_2.png");
    if (m_tip) {
        m_tip->setPosition(v.width / 2, 250);
        addChild(m_tip, 101);
    }
    m_finger = engine::Sprite::create();
    addChild(m_finger, 200);
    playFinger("Guide_ClickName", {690, 70});
    pointDownAt(kGuideType);
    m_step = 1;
}

void CCateGuideLayer::pointDownAt(int category) {
    // The hand's fingertip is at the middle of its frames, so an upright hand at the strip would hang below the
    // screen's edge and beside the last button. It hangs from above instead, its tip on the button's upper half, while
    // the finger keeps its place.
    constexpr float kFrame = 280, kTipFromEdge = 148, kTipAbove = 20;
    if (!m_finger || !m_strip) return;
    for (auto* button : m_categoryButtons) {
        if (!button || button->getTag() != category) continue;
        engine::Vec2 aim = m_strip->getInnerContainer()->convertToWorldSpace(button->getPosition());
        aim = convertToNodeSpace(aim) + engine::Vec2{0, kTipAbove};
        engine::Vec2 at = m_finger->getPosition();
        m_finger->setFlippedY(true);
        m_finger->setAnchorPoint({0.5f + (at.x - aim.x) / kFrame, (kTipFromEdge + at.y - aim.y) / kFrame});
    }
}

void CCateGuideLayer::CreateLoadAct() {
    CCategoryLayer::CreateLoadAct();
    HideLoadAct();
}

void CCateGuideLayer::TouchEventImgType(int) {
    m_packagedCategory = kGuideType;
    SetCategoryScrollviewLightBy(kGuideType);
    CreatePicScrollViewBy(kGuideType, false);
    AfterRestorePos();
    if (m_tip) m_tip->loadTexture("VuskGuide/Readme_3.png");
    if (auto* mask = dynamic_cast<engine::ui::Layout*>(getChildByName(kMaskName))) {
        mask->setContentSize({720, 126});
        mask->setPosition(1, 1154);
    }
    playFinger("Guide_TopDrag", {360, 600});
    for (auto* button : m_categoryButtons) {
        if (button) button->setTouchEnabled(true);
    }
}

void CCateGuideLayer::TouchEventPicScrollview(int eventType) {
    if (eventType != static_cast<int>(engine::ui::ScrollEventType::Scrolling)) return;
    // The guide remembers no position, but the pictures scrolled into view are shown, not left as empty frames.
    AfterRestorePos();
    if (m_step != 1) return;
    m_step = 2;
    if (m_tip) {
        m_tip->runAction(engine::Sequence::create(engine::Delay::create(1.0f),
                                                  engine::CallFunc::create([this] { HandlePicScroll(); })));
    }
}

void CCateGuideLayer::TouchEventCateScrollview(int eventType) {
    // The guide remembers no strip position; it only turns the arrows at the right edge.
    if (eventType != static_cast<int>(engine::ui::ScrollEventType::ScrollToRight)) return;
    if (engine::Node* arrow = getChildByTag(kLeftArrowTag)) arrow->setVisible(true);
    if (engine::Node* arrow = getChildByTag(kRightArrowTag)) arrow->setVisible(false);
}

void CCateGuideLayer::HandleCateScrollview() {
    if (m_strip) m_strip->setInnerContainerSize(m_strip->getContentSize());
    if (m_tip) m_tip->loadTexture("VuskGuide/Readme_2.png");
    if (m_finger) playFinger("Guide_ClickName", m_finger->getPosition());
    SetCategoryScrollviewLightBy(kGuideType);
    for (auto* button : m_categoryButtons) {
        if (button && button->getTag() == kGuideType) button->setTouchEnabled(true);
    }
}

void CCateGuideLayer::HandlePicScroll() {
    if (m_tip) m_tip->loadTexture("VuskGuide/Readme_4.png");
    CreatePicScrollViewBy(kGuideType, false);
    if (!m_list) return;
    auto* cell = dynamic_cast<CLayoutWithData*>(m_list->getChildByTag(kGuideId));
    // Without the guide picture there is nothing to point at: the hub stays as it is.
    if (!cell) return;
    if (engine::Node* image = cell->getChildByTag(kGuideId)) {
        if (auto* widget = dynamic_cast<engine::ui::ImageView*>(image)) widget->setTouchEnabled(true);
    }
    engine::Vec2 p = cell->getPosition();
    engine::Vec2 q = m_list->convertToNodeSpace(m_list->getInnerContainer()->convertToWorldSpace(p));
    engine::Vec2 inner = m_list->getInnerContainerPosition();
    m_list->setInnerContainerPosition({inner.x, inner.y + 642 - q.y});
    // The dimming swallows every touch from here on; the mouse wheel must not move the picture out of its hole.
    m_list->setEnabled(false);
    removeChildByName(kMaskName);
    AfterRestorePos();
    m_holeX = p.x;
    playFinger("Guide_ClickName", {p.x + 240, 1000});

    engine::Size v = engine::Director::instance().getVisibleSize();
    engine::DrawNode* hole = engine::DrawNode::create();
    hole->drawSolidRect({0, 0}, {v.width / 2, kHoleHeight}, {1, 1, 1, 1});
    hole->setPosition(p.x, kHoleBottom);
    m_spotlight = engine::ClipNode::create(hole);
    m_spotlight->setInverted(true);
    m_spotlight->setPosition(0, 0);
    addChild(m_spotlight, 110);
    engine::ColorLayer* dim = engine::ColorLayer::create({0, 0, 0, 60}, v.width, v.height);
    m_spotlight->addChild(dim, 110);
    ns_common::listenTouches(this, dim);
}

bool CCateGuideLayer::onTouchBegan(engine::Touch* touch) {
    return onTouchBegan(touch->getLocation());
}

bool CCateGuideLayer::onTouchBegan(engine::Vec2 location) {
    engine::Size v = engine::Director::instance().getVisibleSize();
    bool inHole = location.x >= m_holeX && location.x <= m_holeX + v.width / 2 && location.y >= kHoleBottom &&
                  location.y <= kHoleBottom + kHoleHeight;
    if (inHole) {
        if (auto* scene = DrawPicScene::create(kGuideType, kGuideId, 0, m_tutorialFlag)) {
            engine::Director::instance().replaceScene(scene);
        }
    }
    return true;
}
