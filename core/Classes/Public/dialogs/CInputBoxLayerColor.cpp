/*
 * Provides two modal layers: one asks for a line of text, the other shows a short message on a
 * card. The input box opens its field for typing at once, and both of its buttons go through
 * TouchEventGrpBtn, which puts the keyboard away and then hands over the text, stays open or
 * leaves. The card is built without a message; setInfoType or setInfoString adds it afterwards
 * through addMessage, which needs the background picture that init loaded.
 */
#include "dialogs/CInputBoxLayerColor.h"

#include "BaseHelper.h"
#include "dialogs/CTextFieldNewTTF.h"
#include "dialogs/DialogKit.h"
#include "dialogs/TouchHandlers.h"
#include "input/KeyListener.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/Layout.h"

namespace ns_common {

const CInputBoxResource CInputBoxResource::kDefault{"InputBox/bg.png", "InputBox/CFRbg1.png", "InputBox/CFRbg2.png",
                                                    "InputBox/CFRbtok.png", "InputBox/CFRbtno.png"};

namespace {

// A layout that shows `picture` and takes its size.
engine::ui::Layout* pictureLayout(const std::string& picture) {
    engine::ui::Layout* layout = engine::ui::Layout::create();
    if (layout->setBackgroundImage(picture)) {
        // The probe is created only to read the picture's size and is not added to the scene. If
        // the picture cannot be set, the layout keeps the size it was created with, and positions
        // derived from it follow that.
        if (engine::Sprite* probe = engine::Sprite::create(picture)) layout->setContentSize(probe->getContentSize());
    }
    return layout;
}

}  // namespace

bool CInputBoxLayerColor::init(const CInputBoxResource& resource, const char* name, int zOrder, Callback callback) {
    if (!engine::ColorLayer::init(engine::Color4B{0, 0, 0, 192})) return false;
    engine::Size visible = engine::Director::instance().getVisibleSize();

    m_pBox = pictureLayout(resource.background);
    engine::Size box = m_pBox->getContentSize();
    m_pBox->setPosition((visible.width - box.width) / 2, 2 * visible.height / 3 - box.width / 2);
    addChild(m_pBox);

    m_pTitle = engine::Sprite::create(resource.title);
    if (m_pTitle) {
        m_pTitle->setAnchorPoint({0.5f, 0.5f});
        m_pTitle->setPosition(box.width / 2, box.height - 86);
        m_pBox->addChild(m_pTitle);
    }

    m_pInput = pictureLayout(resource.frame);
    engine::Size input = m_pInput->getContentSize();
    m_pInput->setPosition((box.width - input.width) / 2, box.height - 260);
    m_pBox->addChild(m_pInput, 1);
    m_pField = CTextFieldNewTTF::textFieldWithPlaceHolder("", "", 40, m_pInput, {0, 0, 0});
    if (m_pField) {
        m_pField->setTextColor({255, 255, 255, 255});
        m_pField->setColor({0, 0, 0});
        m_pField->setPosition(input.width / 2, input.height / 2);
        m_pField->setMaxLineWidth(1.0f);
        m_pField->setMaxStringLength(kMaxBytes);
        m_pInput->addChild(m_pField, 4);
        // Asks for the keyboard straight away, once the field has joined m_pInput, so the player
        // can type without first touching the frame.
        m_pField->attachWithIME();
    }

    auto handler = [this](int tag) { TouchEventGrpBtn(tag); };
    addButton(m_pBox, resource.cancel, {box.width / 3, 100}, kCancel, 0, handler);
    addButton(m_pBox, resource.ok, {2 * box.width / 3, 100}, kOk, 0, handler);

    // The name goes back to the callback with the text, so one callback can tell several boxes
    // apart; null becomes an empty name.
    setName(name ? name : "");
    setLocalZOrder(zOrder);
    setColor(engine::Color3B::black());
    setOpacity(192);
    setFullScreenDrawing(true);
    listenTouches(this);
    // Its own key handler does nothing; the back key still reaches the page below, which leaves with the dialog.
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [](int) {};
    addKeyListener(keys);
    m_fnCallback = std::move(callback);
    return true;
}

bool CInputBoxLayerColor::onTouchBegan(engine::Touch* touch) {
    // A touch inside the frame brings the keyboard back and one anywhere else puts it away; the
    // touch is claimed either way.
    if (m_pField && m_pInput) {
        if (m_pInput->containsWorldPoint(touch->getLocation())) {
            m_pField->attachWithIME();
        } else {
            m_pField->detachWithIME();
        }
    }
    return true;
}

void CInputBoxLayerColor::TouchEventGrpBtn(int tag) {
    // The caller's callback may remove this dialog, and removeFromParent below still needs it
    // alive.
    engine::Handle<CInputBoxLayerColor> keep(this);
    if (m_pField) m_pField->detachWithIME();
    if (tag == kOk) {
        std::string text = m_pField ? m_pField->getString() : "";
        // OK on an empty field leaves the box open with the keyboard put away, and the callback
        // does not run.
        if (text.empty()) return;
        if (m_fnCallback) m_fnCallback(text, getName());
    } else if (tag != kCancel) {
        return;
    }
    removeFromParent(true);
}

bool CShowInputInfo::init(int zOrder, bool popScene) {
    if (!engine::ColorLayer::init(engine::Color4B{0, 0, 0, 192})) return false;
    m_bPopScene = popScene;
    setLocalZOrder(zOrder);
    makeModal(this);
    engine::Size visible = engine::Director::instance().getVisibleSize();
    m_pBackground = engine::Sprite::create("ShowInputInfo/SIIbg.png");
    if (!m_pBackground) return true;
    m_pBackground->setPosition(visible.width / 2, visible.height / 2);
    addChild(m_pBackground, 1);
    engine::Size size = m_pBackground->getContentSize();
    addButton(m_pBackground, "ShowInputInfo/SIIrt.png", {size.width / 2, size.height / 6 + 30}, 0, 3, [this](int) {
        // With m_bPopScene the button leaves the whole running scene; otherwise only the card
        // goes.
        if (m_bPopScene) {
            engine::Director::instance().popScene();
        } else {
            removeFromParent();
        }
    });
    return true;
}

int CShowInputInfo::setInfoType(INPUT_INFO_TYPE type, const engine::Color3B& colour) {
    struct Texts {
        const char* chinese;
        const char* other;
    };
    static constexpr Texts kTexts[] = {
        {"输入不能为空", "Content is null"},   {"输入内容过长", "Content too long"},
        {"输入内容太短", "Content too short"}, {"只能输入数字", "Just No."},
        {"只能输入是字母", "Just letters"},    {"只能输入数字和字母", "Just letters and numbers"},
        {"操作失败", "Operation failure"},
    };
    // The range check has to precede the table lookup. Rows are read at type - 1, so kTexts must
    // stay in the enum's order.
    if (type < kEmpty || type > kFailed) return -1;
    // The first type wins: a later call adds no label but still returns 0, so 0 does not prove
    // that this call's text is shown.
    if (m_nType != 0) return 0;
    m_nType = type;
    const Texts& texts = kTexts[type - 1];
    // By the plain language number: 1 is simplified Chinese; every other language reads English.
    addMessage(tovalin::common::getSystemLanguage() == 1 ? texts.chinese : texts.other, colour);
    return 0;
}

void CShowInputInfo::setInfoString(const std::string& text, const engine::Color3B& colour) {
    addMessage(text, colour);
}

void CShowInputInfo::addMessage(const std::string& text, const engine::Color3B& colour) {
    if (!m_pBackground) return;
    engine::Size size = m_pBackground->getContentSize();
    // The usual 24 at scale 2.5; a long message gets a smaller font, so that it stays inside the card.
    constexpr float kFontSize = 24;
    constexpr float kScale = 2.5f;
    engine::Label* label = engine::Label::create(text, kFontSize);
    label->setScale(kScale);
    float room = size.width * 0.8f;
    float wide = label->getContentSize().width * kScale;
    // On a card 500 wide the room is 400; a text measuring 800 gets font size 24 * 400 / 800 = 12
    // and so about half the width.
    if (wide > room) label->setFontSize(kFontSize * room / wide);
    label->setPosition(size.width / 2, 2 * size.height / 3);
    label->setTextColor(colour);
    m_pBackground->addChild(label, 3);
}

}  // namespace ns_common
