#pragma once

#include <string>

#include "math/Geometry.h"
#include "online/OwnRankPlace.h"
#include "scene/Layer.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace engine {
class Label;
class Scene;
class Sprite;
class Touch;
class ColorLayer;
}  // namespace engine
namespace engine::ui {
class Button;
}
struct _cmd_res_my_position;

/// The name field of the ranking scene: a one-line field with a blinking cursor and a byte limit.
class CTextFieldMyTTF : public engine::ui::TextField {
public:
    static CTextFieldMyTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize, engine::Node* parent, engine::Color3B colour);
    /// Taken only from 1 to 80.
    void setMaxStringLength(int n);
    /// Refuses, with the too-long toast, a text over the limit.
    void setString(const std::string& text) override;
    void onEnter() override { Node::onEnter(); }
    void onExit() override { Node::onExit(); }

private:
    engine::Sprite* cursor = nullptr;
    engine::Node* parent = nullptr;
    int maxStringLength = 30;
};

/// The player's place on the score server's list for the current block game, the rows around it and a name dialog.
class RankScene : public engine::Layer {
public:
    static engine::Scene* createScene();
    static RankScene* create() { return engine::make<RankScene>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void backCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void showIosRankCallBack(engine::Ref*, engine::ui::TouchEventType) {}
    virtual void modifyCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void sureCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void cancelCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void pushAttachWithIME(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void popAttachWithIME(engine::Ref* sender, engine::ui::TouchEventType type);

    void showTotalRank();
    void RecvResult();
    bool getItem(int index, const _cmd_res_my_position& row);
    std::string getIOSRankKey() const { return {}; }
    void pushAttachWithIMEAction();
    /// Hides the name dialog once its box is back down.
    void calcel_modify_callBack();
    /// A touch anywhere takes the keyboard away; the scene takes every touch.
    bool onTouchBegan(engine::Touch* touch);
    void popAttachWithIMEAction(bool close);

    /// The loading text gives way to the no-ranking notice: at once without a score server, else after this wait.
    void showRankUnavailable();
    static constexpr float kAnswerWait = 12;

    /// Row `index` of the answer stands at this height.
    static float rowY(int index) { return 800.0f - 80.0f * index; }

    enum QueryState { kWaiting = 0, kQueuedBehindUser = -1, kIdle = -100 };

    /// The stars drifting behind the panel, placed anywhere on the screen.
    void init_bg_star_callBack();
    void starActionCallBack(engine::Sprite* star, int kind);
    /// A whole-number point for a star: kind 0 anywhere, 1 outside the middle, 2 inside a small strip.
    static engine::Vec2 getRandomPos(int kind);

private:
    void initUI();
    void customUpdate(float);

    /// `myNameLabel`, `myRankLabel`, `myScoreLabel`, the own row's `myRowNameLabel` and `modifyNameButton`.
    ns_common::OwnRankPlace<engine::Label> own;
    engine::ui::Button* sureButton = nullptr;
    engine::ui::Button* cancelButton = nullptr;
    CTextFieldMyTTF* nameField = nullptr;
    engine::Sprite* dialogBox = nullptr;
    engine::ColorLayer* dialogLayer = nullptr;
    engine::Label* loadingLabel = nullptr;
    int queryState = kIdle;
    int myUserId = 0;
};
