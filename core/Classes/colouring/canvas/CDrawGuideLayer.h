#pragma once

#include "canvas/DrawPic.h"

namespace engine::ui {
class Layout;
}

/// The canvas tutorial: masks leave open only the next thing to touch (a pen, a shade, the picture), then a zoom in
/// and a zoom out end it.
class CDrawGuideLayer : public DrawPic {
public:
    static CDrawGuideLayer* create(int zOrder) { return engine::make<CDrawGuideLayer>(zOrder); }
    bool init(int zOrder) override;
    void GuideOver();
    int status() const { return m_status; }

    /// The upper and lower masks, the tip and the hand.
    virtual engine::ui::Layout* getLayoutZhezhao1() const { return LayoutZhezhao1; }
    virtual void setLayoutZhezhao1(engine::ui::Layout* mask) { LayoutZhezhao1 = mask; }
    virtual engine::ui::Layout* getLayoutZhezhao2() const { return LayoutZhezhao2; }
    virtual void setLayoutZhezhao2(engine::ui::Layout* mask) { LayoutZhezhao2 = mask; }
    virtual engine::Sprite* getSpriteTip() const { return SpriteTip; }
    virtual void setSpriteTip(engine::Sprite* tip) { SpriteTip = tip; }
    virtual engine::Sprite* getSpriteAni() const { return SpriteAni; }
    virtual void setSpriteAni(engine::Sprite* hand) { SpriteAni = hand; }

    CDrawGuideLayer() = default;

protected:
    void touchBlockBtnEvent(int tag) override;
    void onExit() override;
    void touchColorBtnEvent(int tag) override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

private:
    void showTip(const char* picture);
    void playHand(const char* animation, engine::Vec2 at);
    void TouchBtn();

    int m_status = 0;
    float m_beginScale = 1;
    engine::ui::Layout* LayoutZhezhao1 = nullptr;
    engine::ui::Layout* LayoutZhezhao2 = nullptr;
    engine::Sprite* SpriteTip = nullptr;
    engine::Sprite* SpriteAni = nullptr;
    bool m_over = false;
};
