/*
 * Shows a settings card with two navigation buttons and a sound switch whose state outlives the
 * dialog. The card comes first because the title, buttons and switch are all its children and are
 * placed by its size. The switch keeps its current value in its tag and its storage key in its
 * name, so the handler needs nothing but the widget itself to flip, redraw and save the setting.
 */
#include "dialogs/CVuskSettingLayer.h"

#include "ColouringJoin.h"
#include "ColouringSupport.h"
#include "dialogs/CTipMsgboxLayer.h"
#include "dialogs/DialogKit.h"
#include "hub/CCategoryScene.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "storage/KeyValueStore.h"
#include "ui/ImageView.h"

namespace {

// 1 picks the close picture and any other value the open one, both when the switch is built and
// after a flip.
const char* switchPicture(int value) {
    return value == 1 ? "assist/set_some/close.png" : "assist/set_some/open.png";
}

}  // namespace

bool CVuskSettingLayer::init(std::function<void(int)> cb) {
    if (!engine::ColorLayer::init(engine::Color4B{255, 255, 255, 128})) return false;
    m_callback = std::move(cb);
    CreateBgSprite();
    // The three builders use the card without testing it, so they must not run when its picture
    // could not be made.
    if (m_imgBg) {
        CreateTitle();
        CreateItemBtn();
        CreateAudio();
    }
    VuskModal(true);
    return true;
}

void CVuskSettingLayer::CreateBgSprite() {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    m_imgBg = engine::ui::ImageView::create("Tip/bg.png");
    if (!m_imgBg) return;
    m_imgBg->setPosition(visible.width * 0.5f, visible.height * 0.55f);
    m_imgBg->setTouchEnabled(true);
    addChild(m_imgBg);
}

void CVuskSettingLayer::CreateTitle() {
    engine::Size b = m_imgBg->getContentSize();
    if (engine::Sprite* title = engine::Sprite::create("assist/set_some/set.png")) {
        title->setPosition(b.width * 0.5f, b.height - 50);
        m_imgBg->addChild(title, 1);
    }
}

void CVuskSettingLayer::CreateItemBtn() {
    engine::Size b = m_imgBg->getContentSize();
    const char* buttons[] = {"assist/set_some/help.png", "assist/set_some/home.png"};
    for (int i = 0; i < 2; ++i) {
        // On a card 500 wide the buttons stand at x 150 and 350. The 0.3 and 0.4 are doubles, and
        // the cast is needed because a braced list does not accept a narrowing to float.
        ns_common::addButton(m_imgBg, buttons[i], {float(b.width * 0.3 + b.width * 0.4 * i), 100.f}, i, 1,
                             [this](int tag) { TouchEventItem(tag); });
    }
}

void CVuskSettingLayer::CreateAudio() {
    engine::Size b = m_imgBg->getContentSize();
    if (engine::Sprite* icon = engine::Sprite::create("assist/set_some/sound.png")) {
        icon->setPosition(b.width * 0.3f, b.height * 0.55f);
        m_imgBg->addChild(icon, 1);
    }
    // A setting that was never saved reads as 1.
    int value = engine::KeyValueStore::instance().getInt(VUSK_SOUNT_NAME, 1);
    if (engine::ui::ImageView* toggle = engine::ui::ImageView::create(switchPicture(value))) {
        toggle->setPosition(b.width * 0.3f + 200, b.height * 0.55f);
        toggle->setTouchEnabled(true);
        toggle->setName(VUSK_SOUNT_NAME);
        toggle->setTag(value);
        // The widget owns this listener, so the captured pointer is good whenever it runs. Acting
        // on the release alone flips the switch once per press.
        toggle->addTouchEventListener([this, toggle](engine::Ref*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) TouchEventAudio(toggle);
        });
        m_imgBg->addChild(toggle, 1);
    }
}

void CVuskSettingLayer::TouchEventItem(int tag) {
    VuskPlaySound();
    auto& director = engine::Director::instance();
    if (tag == kHelp) {
        VuskLoadGuideIcon();
        // The current scene is replaced only when the hub could be created; otherwise the settings
        // stay on screen.
        if (engine::Scene* hub = CCategoryScene::create(0, 0, false)) director.replaceScene(hub);
    } else if (tag == kHome) {
        colouring::goHome();
    }
}

void CVuskSettingLayer::TouchEventAudio(engine::ui::ImageView* sender) {
    // Tag 0 becomes 1 and anything else becomes 0. The new value is saved under the widget's name,
    // the same key the builder read, before the music call that follows.
    int value = sender->getTag() == 0 ? 1 : 0;
    sender->setTag(value);
    sender->loadTexture(switchPicture(value));
    engine::KeyValueStore::instance().setInt(sender->getName(), value);
    PlayMusicByRand();
}
