#pragma once

#include <string>

#include "online/BackgroundAnswer.h"
#include "promotion/PromotionPageScene.h"
#include "scene/Layer.h"
#include "ui/Widget.h"

namespace engine::ui {
class Button;
class Layout;
}  // namespace engine::ui

namespace ns_common {

/// The ways to earn coins: the invite page, a lucky draw, rating the app, a player name and a referrer.
class CGainCoinScene : public PromotionPageScene {
public:
    static CGainCoinScene* create(const char* background) { return engine::make<CGainCoinScene>(background); }
    virtual bool init(const char* background);

    CGainCoinScene() = default;
};

class CGainCoinLayer : public engine::Layer {
public:
    enum Tag { kInvite = 0, kLuckDraw = 1, kPraise = 2, kName = 4, kReferrer = 5 };
    static constexpr int kNameCoins = 100;
    static constexpr int kReferrerCoins = 150;

    static CGainCoinLayer* create(const char* background) { return engine::make<CGainCoinLayer>(background); }
    virtual bool init(const char* background);
    engine::ui::Layout* getLayoutBg() const { return m_pLayoutBg; }
    void setLayoutBg(engine::ui::Layout* layout) { m_pLayoutBg = layout; }

    void TouchEventBackBtn(engine::Ref* sender, engine::ui::TouchEventType type);
    void TouchEventGroupBtn(engine::Ref* sender, engine::ui::TouchEventType type);
    void HandleGroupBtn(int tag);
    /// The input box's callbacks: the text, then the dialog's name. Each pays once.
    void ModifyNameCb(const std::string& text, const std::string& name);
    void FixReferrerCb(const std::string& text, const std::string& name);
    bool isDone(int tag) const;
    /// A rename or a referrer is with the score server.
    bool waitingForServer() const;

    CGainCoinLayer() = default;

private:
    void CtrlBtn(engine::ui::Button* button);
    void markDone(engine::ui::Button* button);
    void takeAnswers();

    BackgroundAnswer<int> m_nameAnswer;
    BackgroundAnswer<int> m_referrerAnswer;
    std::string m_strPendingName;

    engine::ui::Layout* m_pLayoutBg = nullptr;
    std::string m_strBackground;
};

}  // namespace ns_common
