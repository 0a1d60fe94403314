#pragma once

#include "hub/CCategoryLayer.h"

namespace engine {
class ClipNode;
class Touch;
}  // namespace engine

/// The hub on the first visit: a mask, a tip and a finger walk the player through a category tap, a scroll and a
/// tap on the guide picture, which opens the canvas tutorial.
class CCateGuideLayer : public CCategoryLayer {
public:
    /// The spotlight takes every touch; one in its hole opens the guide's picture on the canvas.
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch*) {}
    void onTouchEnded(engine::Touch*) {}
    void onTouchCancelled(engine::Touch*) {}
    static CCateGuideLayer* create(int mode, int tutorialFlag, bool showAd) {
        return engine::make<CCateGuideLayer>(mode, tutorialFlag, showAd);
    }
    virtual bool init(int mode, int tutorialFlag, bool showAd);
    int guideStep() const { return m_step; }
    /// Back to the first step's look, for a strip wider than the screen: the tip and finger ask for the animals.
    void HandleCateScrollview();

    CCateGuideLayer() = default;

protected:
    void TouchEventImgType(int category) override;
    void TouchEventPicScrollview(int eventType) override;
    void TouchEventCateScrollview(int eventType) override;
    void CreateLoadAct() override;
    void onExit() override;

private:
    void CreateTipImg();
    void HandlePicScroll();
    void playFinger(const char* animation, engine::Vec2 at);
    /// Draws the finger, still at its place, hanging down with its tip on the category's button.
    void pointDownAt(int category);
    bool onTouchBegan(engine::Vec2 location);

    engine::ui::ImageView* m_tip = nullptr;
    engine::Sprite* m_finger = nullptr;
    engine::ClipNode* m_spotlight = nullptr;
    int m_tutorialFlag = 0;
    int m_step = 0;
    float m_holeX = 0;
};
