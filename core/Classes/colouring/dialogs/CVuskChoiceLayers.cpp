/*
 * Builds three dialogs on one shared start: a wash over the screen, a frame picture in the middle
 * and buttons inside the frame. A dialog stores its callback first, then hands the shared start a
 * function that makes the frame before the buttons, because the buttons are placed by the frame's
 * size and added to it. A button's tag is its index in the picture array, and the yes or no
 * dialogs read tag 0 as yes.
 */
#include "dialogs/CVuskChoiceLayers.h"

#include "base/Log.h"
#include "dialogs/CTipMsgboxLayer.h"
#include "dialogs/DialogKit.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace {

// The pictures of a yes or no dialog.
struct ChoiceArt {
    const char* frame;
    const char* description;
    const char* yes;
    const char* no;
};
constexpr ChoiceArt kUpdateArt{"assist/updatechoice/FrameBox.png", "assist/updatechoice/UpdateDecs.png",
                               "assist/updatechoice/UpdateYes.png", "assist/updatechoice/UpdateNo.png"};
constexpr ChoiceArt kUploadArt{"assist/uploadchoice/FrameBox.png", "assist/uploadchoice/Decs.png",
                               "assist/uploadchoice/UploadYes.png", "assist/uploadchoice/UploadNo.png"};

// The frame in the middle of the screen, with its description when it has one.
engine::Sprite* frameBox(engine::ColorLayer* layer, const char* frame, const char* description) {
    engine::Size v = engine::Director::instance().getVisibleSize();
    engine::Sprite* box = engine::Sprite::create(frame);
    if (!box) return nullptr;
    box->setPosition(v.width * 0.5f, v.height * 0.55f);
    layer->addChild(box);
    engine::Size b = box->getContentSize();
    // The description is tested before use, since the finish dialog passes null for a frame
    // without text. A description picture that cannot be made leaves the frame usable.
    if (engine::Sprite* text = description ? engine::Sprite::create(description) : nullptr) {
        text->setPosition(b.width * 0.5f, b.height * 0.52f);
        box->addChild(text, 1);
    }
    return box;
}

// Yes and no along the frame's foot, at a quarter and three quarters of its width.
void yesNoButtons(engine::Sprite* box, const ChoiceArt& art, std::function<void(int)> press) {
    // A frame that could not be made leaves nothing to hang buttons on, so none are added.
    if (!box) return;
    engine::Size b = box->getContentSize();
    const char* pictures[] = {art.yes, art.no};
    for (int i = 0; i < 2; ++i) {
        // On a frame 400 wide the buttons stand at x 100 and 300. The height is set afterwards
        // because it depends on the button's own picture: one 100 high goes to y 80.
        if (auto* button = ns_common::addButton(box, pictures[i], {b.width * (0.25f + 0.5f * i), 0}, i, 1, press)) {
            button->setPositionY(button->getContentSize().height * 0.8f);
        }
    }
}

}  // namespace

bool VuskChoiceLayer::initChoice(const std::function<void()>& build) {
    if (!engine::ColorLayer::init(engine::Color4B{255, 255, 255, 128})) return false;
    // Runs at once, inside this call, so what it captures by reference or pointer is still alive.
    // It must follow the base init, as it adds children to the layer.
    build();
    setName(VUSK_UPDATECHOICELAYER_NAME);
    VuskModal(false);
    return true;
}

bool CVuskUpdateChoiceLayer::init(std::function<void(int)> cb) {
    m_callback = std::move(cb);
    return initChoice([this] {
        CreateFrameBox();
        CreateItemBtn();
    });
}

void CVuskUpdateChoiceLayer::CreateFrameBox() {
    m_box = frameBox(this, kUpdateArt.frame, kUpdateArt.description);
}

void CVuskUpdateChoiceLayer::CreateItemBtn() {
    yesNoButtons(m_box, kUpdateArt, [this](int tag) { TouchEventBtn(tag); });
}

// Tag 0 reports 0 and any other tag reports 1. The handle keeps the dialog alive if the callback
// drops the last other reference to it, so the removal at the end still has a valid object.
void CVuskUpdateChoiceLayer::TouchEventBtn(int tag) {
    engine::Handle<CVuskUpdateChoiceLayer> keep(this);
    if (tag == 0) ENGINE_LOG("update...");
    if (m_callback) m_callback(tag == 0 ? 0 : 1);
    removeFromParent();
}

bool CVuskUpLoadChoiceLayer::init(Callback cb) {
    m_callback = std::move(cb);
    return initChoice([this] {
        CreateFrameBox();
        CreateItemBtn();
    });
}

void CVuskUpLoadChoiceLayer::CreateFrameBox() {
    m_box = frameBox(this, kUploadArt.frame, kUploadArt.description);
}

void CVuskUpLoadChoiceLayer::CreateItemBtn() {
    yesNoButtons(m_box, kUploadArt, [this](int tag) { TouchEventBtn(tag); });
}

void CVuskUpLoadChoiceLayer::TouchEventBtn(int tag) {
    engine::Handle<CVuskUpLoadChoiceLayer> keep(this);
    // Only yes reaches the callback, which gets this dialog as sender and the code 13; no goes
    // straight to the removal.
    if (tag == 0) {
        ENGINE_LOG("update...");
        if (m_callback) m_callback(this, 13);
    }
    removeFromParent();
}

bool CVuskFinishDrawLayer::init(Callback cb) {
    m_callback = std::move(cb);
    return initChoice([this] {
        CreateFrameBox();
        CreateTitle();
        CreateItemBtn();
    });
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
        // The next button moves down by this one's height plus a gap of 18. With a frame 800 high
        // and buttons 90 high, y runs 680, 572, 464, 356, 248. A picture that fails to load leaves
        // no hole in the column, and the later tags stay the same.
        if (button) y -= button->getContentSize().height + 18;
    }
}

void CVuskFinishDrawLayer::TouchEventBtn(int) {}
