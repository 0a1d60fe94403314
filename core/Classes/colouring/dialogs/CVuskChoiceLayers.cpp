#include "dialogs/CVuskChoiceLayers.h"

#include "base/Log.h"
#include "dialogs/CTipMsgboxLayer.h"
#include "dialogs/DialogKit.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace {

// The frame in the middle of the screen, with its description when it has one.
engine::Sprite* frameBox(engine::ColorLayer* layer, const char* frame, const char* description) {
    engine::Size v = engine::Director::instance().getVisibleSize();
    engine::Sprite* box = engine::Sprite::create(frame);
    if (!box) return nullptr;
    box->setPosition(v.width * 0.5f, v.height * 0.55f);
    layer->addChild(box);
    engine::Size b = box->getContentSize();
    if (engine::Sprite* text = description ? engine::Sprite::create(description) : nullptr) {
        text->setPosition(b.width * 0.5f, b.height * 0.52f);
        box->addChild(text, 1);
    }
    return box;
}

// Yes and no along the frame's foot, at a quarter and three quarters of its width.
void yesNoButtons(engine::Sprite* box, const char* yes, const char* no, std::function<void(int)> press) {
    if (!box) return;
    engine::Size b = box->getContentSize();
    const char* pictures[] = {yes, no};
    for (int i = 0; i < 2; ++i) {
        if (auto* button = ns_common::addButton(box, pictures[i], {b.width * (0.25f + 0.5f * i), 0}, i, 1, press)) {
            button->setPositionY(button->getContentSize().height * 0.8f);
        }
    }
}

}  // namespace

bool CVuskUpdateChoiceLayer::init(std::function<void(int)> cb) {
    if (!engine::ColorLayer::init(engine::Color4B{255, 255, 255, 128})) return false;
    CreateFrameBox();
    CreateItemBtn();
    setName(VUSK_UPDATECHOICELAYER_NAME);
    VuskModal(false);
    m_callback = std::move(cb);
    return true;
}

void CVuskUpdateChoiceLayer::CreateFrameBox() {
    m_box = frameBox(this, "assist/updatechoice/FrameBox.png", "assist/updatechoice/UpdateDecs.png");
}

void CVuskUpdateChoiceLayer::CreateItemBtn() {
    yesNoButtons(m_box, "assist/updatechoice/UpdateYes.png", "assist/updatechoice/UpdateNo.png",
                 [this](int tag) { TouchEventBtn(tag); });
}

void CVuskUpdateChoiceLayer::TouchEventBtn(int tag) {
    engine::Handle<CVuskUpdateChoiceLayer> keep(this);
    if (tag == 0) ENGINE_LOG("update...");
    if (m_callback) m_callback(tag == 0 ? 0 : 1);
    removeFromParent();
}

bool CVuskUpLoadChoiceLayer::init(Callback cb) {
    if (!engine::ColorLayer::init(engine::Color4B{255, 255, 255, 128})) return false;
    CreateFrameBox();
    CreateItemBtn();
    setName(VUSK_UPDATECHOICELAYER_NAME);
    VuskModal(false);
    m_callback = std::move(cb);
    return true;
}

void CVuskUpLoadChoiceLayer::CreateFrameBox() {
    m_box = frameBox(this, "assist/uploadchoice/FrameBox.png", "assist/uploadchoice/Decs.png");
}

void CVuskUpLoadChoiceLayer::CreateItemBtn() {
    yesNoButtons(m_box, "assist/uploadchoice/UploadYes.png", "assist/uploadchoice/UploadNo.png",
                 [this](int tag) { TouchEventBtn(tag); });
}

void CVuskUpLoadChoiceLayer::TouchEventBtn(int tag) {
    engine::Handle<CVuskUpLoadChoiceLayer> keep(this);
    if (tag == 0) {
        ENGINE_LOG("update...");
        if (m_callback) m_callback(this, 13);
    }
    removeFromParent();
}

bool CVuskFinishDrawLayer::init(Callback cb) {
    if (!engine::ColorLayer::init(engine::Color4B{255, 255, 255, 128})) return false;
    CreateFrameBox();
    CreateTitle();
    CreateItemBtn();
    setName(VUSK_UPDATECHOICELAYER_NAME);
    VuskModal(false);
    m_callback = std::move(cb);
    return true;
}

void CVuskFinishDrawLayer::CreateFrameBox() {
    m_box = frameBox(this, "assist/finishdraw/FrameBox.png", nullptr);
}

void CVuskFinishDrawLayer::CreateTitle() {}

void CVuskFinishDrawLayer::CreateItemBtn() {
    if (!m_box) return;
    engine::Size b = m_box->getContentSize();
    const char* pictures[] = {"assist/finishdraw/Share.png", "assist/finishdraw/Upload.png",
                              "assist/finishdraw/SaveToMyDraw.png", "assist/finishdraw/SaveToPhone.png",
                              "assist/finishdraw/Back.png"};
    float y = b.height * 0.85f;
    for (int i = 0; i < 5; ++i) {
        auto* button = ns_common::addButton(m_box, pictures[i], {b.width * 0.5f, y}, i, 1,
                                            [this](int tag) { TouchEventBtn(tag); });
        if (button) y -= button->getContentSize().height + 18;
    }
}

void CVuskFinishDrawLayer::TouchEventBtn(int) {}
