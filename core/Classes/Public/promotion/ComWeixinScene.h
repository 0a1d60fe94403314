#pragma once

#include <string>

#include "BaseScene.h"
#include "math/Geometry.h"
#include "scene/ColorLayer.h"

namespace engine {
class Touch;
}

namespace engine::ui {
class Button;
}

namespace ns_common {

/// The page that invites the player to follow the official account: its name with a copy button, its QR picture
/// and a return button. Pushed over the running scene.
class ComWeixinScene : public CBaseScene {
public:
    static ComWeixinScene* create() { return engine::make<ComWeixinScene>(); }
    /// The entry point meant to open the page builds nothing in this app.
    static engine::ui::Button* createWeixinBtn(engine::Node* parent, engine::Vec2 position, int zOrder, bool,
                                               const char* picture);
    /// Pushes the page; the first open sends the "wechat_gift" event once.
    static void weixinClickCallback();

    bool init() override;
    void onEnter() override { CBaseScene::onEnter(); }
    void onExit() override { CBaseScene::onExit(); }
    void EnterBackGround() override {}
    void EnterForeGround() override {}
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;

    ComWeixinScene() = default;
};

class ComWeixin : public engine::ColorLayer {
public:
    enum Code { kCopy = 1, kReturn = 2 };
    static ComWeixin* create(int zOrder) { return engine::make<ComWeixin>(zOrder); }
    virtual bool init(int zOrder);
    void touchEventItem(int code);
    const std::string& accountName() const { return m_strName; }
    /// The page takes every touch, so nothing below it hears one; only its buttons act.
    bool onTouchBegan(engine::Touch*) { return true; }
    void onTouchMoved(engine::Touch*) {}
    void onTouchEnded(engine::Touch*) {}

    ComWeixin() = default;

private:
    void initUI();
    std::string m_strName;
};

}  // namespace ns_common
