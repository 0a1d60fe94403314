/*
 * Draws the host's toasts and its quit question as nodes on the director's overlay. The public
 * calls for these may come from other threads, so they copy what they need into a task for the
 * engine thread, and the node tree is touched there alone. Toasts remove themselves on a timer and
 * the rest are then laid out again. The question stays until one of its buttons is tapped, and its
 * yes goes to the engine loop's quit, the same call that the public quit makes directly.
 */
#include "HostOverlay.h"

#include <cstdlib>

#include "EngineLoop.h"
#include "HostSettings.h"
#include "base/EngineThread.h"
#include "input/TouchListener.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Label.h"

namespace host {
namespace {

constexpr const char* kToastName = "HostToast";
constexpr const char* kQuitName = "HostQuitDialog";
constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;
constexpr float kToastBottom = 180;
constexpr float kToastGap = 16;

constexpr engine::Color4B kInk{38, 38, 46, 230};
constexpr engine::Color4B kPaper{250, 247, 240, 255};
constexpr engine::Color4B kCoral{231, 111, 81, 255};
constexpr engine::Color4B kTeal{42, 140, 130, 255};

struct QuitTexts {
    const char* question;
    const char* quit;
    const char* stay;
};

// Picks the wording by the start of the language name, so "zh" covers both "zh-TW" from --lang and
// "zh_CN.UTF-8" from LANG. An unset LANG, "C" or another language falls through to English.
QuitTexts quitTexts() {
    std::string language = HostSettings::instance().language();
    if (language.empty()) {
        const char* lang = std::getenv("LANG");
        language = lang ? lang : "";
    }
    if (language.rfind("zh", 0) == 0) return {"要退出游戏吗？", "退出", "继续玩"};
    if (language.rfind("ja", 0) == 0) return {"ゲームを終了しますか？", "終了", "続ける"};
    if (language.rfind("es", 0) == 0) return {"¿Salir del juego?", "Salir", "Seguir"};
    return {"Quit the game?", "Quit", "Keep playing"};
}

// Stacks the toasts upwards from the bottom, newest lowest.
void layOutToasts(engine::Node* overlay) {
    float y = kToastBottom;
    // Walks the children backwards, so the last added toast gets the lowest place. With two toasts
    // 60 high, the newer sits at 180 and the older at 180 + 60 + 16 = 256.
    const auto children = overlay->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::Node* toast = *it;
        if (toast->getName() != kToastName) continue;
        // Centres the box by its left edge: a toast 300 wide starts at (720 - 300) / 2 = 210.
        toast->setPosition((kDesignWidth - toast->getContentSize().width) / 2, y);
        y += toast->getContentSize().height + kToastGap;
    }
}

void addToast(const std::string& text) {
    engine::Node* overlay = engine::Director::instance().getOverlay();
    if (!overlay) return;
    auto* label = engine::Label::create(text, 28);
    label->setMaxLineWidth(600);
    label->setAlignment(engine::TextAlign::Center);
    label->setColor(engine::Color3B::white());
    // The size is read after the line width is set, because wrapping changes it. The box then
    // leaves 24 at either side of the text and 14 above and below.
    const engine::Size textSize = label->getContentSize();
    auto* toast = engine::ColorLayer::create(kInk, textSize.width + 48, textSize.height + 28);
    toast->setName(kToastName);
    label->setPosition(toast->getContentSize().width / 2, toast->getContentSize().height / 2);
    toast->addChild(label);
    overlay->addChild(toast, 3);
    toast->scheduleOnce(
        [toast](float) {
            // The parent is fetched before the removal, since the toast has none afterwards and
            // may be gone; the others then close the gap.
            engine::Node* parent = toast->getParent();
            toast->removeFromParent();
            if (parent) layOutToasts(parent);
        },
        HostOverlay::kToastSeconds, "expire");
    layOutToasts(overlay);
}

// A button of the host's question: a coloured box with its word, acting on release. The driver's scene dump shows it
// as taking taps.
class OverlayButton : public engine::ColorLayer {
public:
    bool takesTaps() const override { return isVisibleOnScreen(); }
};

engine::ColorLayer* makeButton(const char* text, engine::Color4B colour, const char* name, float x, float y) {
    auto* button = engine::make<OverlayButton>(colour, 230.0f, 96.0f);
    button->setName(name);
    button->setPosition(x, y);
    auto* label = engine::Label::create(text, 32);
    label->setColor(engine::Color3B::white());
    // Half of the button's 230 by 96, which puts the word in its middle.
    label->setPosition(115, 48);
    button->addChild(label);
    return button;
}

void addQuitQuestion() {
    engine::Node* overlay = engine::Director::instance().getOverlay();
    // The name marks an open question, so asking again while it shows does not stack a second one.
    if (!overlay || overlay->getChildByName(kQuitName)) return;
    const QuitTexts texts = quitTexts();
    auto* shade = engine::ColorLayer::create({0, 0, 0, 192}, kDesignWidth, kDesignHeight);
    shade->setName(kQuitName);
    auto* panel = engine::ColorLayer::create(kPaper, 580, 340);
    panel->setPosition((kDesignWidth - 580) / 2, (kDesignHeight - 340) / 2);
    shade->addChild(panel);
    auto* question = engine::Label::create(texts.question, 40);
    question->setColor({38, 38, 46});
    question->setMaxLineWidth(520);
    question->setPosition(290, 235);
    panel->addChild(question);
    // Two buttons of 230 with margins and a gap of 40 fill the panel: 40 + 230 + 40 + 230 + 40 =
    // 580.
    auto* stay = makeButton(texts.stay, kTeal, "HostQuitStay", 40, 40);
    auto* quit = makeButton(texts.quit, kCoral, "HostQuitYes", 310, 40);
    panel->addChild(stay);
    panel->addChild(quit);

    auto* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    // Claiming the touch, together with swallowing, keeps taps from reaching the game under the
    // shade, including taps beside the buttons.
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    listener->onTouchEnded = [shade, stay, quit](engine::Touch* touch) {
        const engine::Vec2 at = touch->getLocation();
        // A tap counts when it both starts and ends on the same button, so sliding off cancels it.
        // Both results are worked out before the shade is removed, because its removal can take
        // the buttons with it.
        const bool onStay = stay->containsWorldPoint(at) && stay->containsWorldPoint(touch->getStartLocation());
        const bool onQuit = quit->containsWorldPoint(at) && quit->containsWorldPoint(touch->getStartLocation());
        if (onStay) shade->removeFromParent();
        if (onQuit) EngineLoop::instance().quit();
    };
    shade->addTouchListener(listener);
    overlay->addChild(shade, 2);
}

}  // namespace

void HostOverlay::showToast(const std::string& text) {
    engine::runOnEngineThread([text] { addToast(text); });
}

void HostOverlay::askToQuit() {
    engine::runOnEngineThread([] { addQuitQuestion(); });
}

void HostOverlay::quit() {
    // No hop to the engine thread is needed, since EngineLoop::quit may be called from any thread.
    EngineLoop::instance().quit();
}

}  // namespace host
