/*
 * Builds a message box from picture names and answers its buttons. Initialisation stores the
 * callbacks and the picture list before the buttons exist, and a release then comes back by tag:
 * ok runs whichever callback was given, cancel runs neither, and both take the box off the screen.
 * The two ways of creating the box fill different callbacks, so one ok press reports through one
 * of them at most.
 */
#include "dialogs/CTipMsgboxLayer.h"

#include "ColouringSupport.h"
#include "dialogs/DialogKit.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "ui/ImageView.h"

bool CTipMsgboxLayer::init(const std::string& bg, const std::string& title, const std::string& content,
                           const std::string& ok, const std::string& cancel, std::vector<_vusk_pic_info> list,
                           ListCallback listCb, ResultCallback cb) {
    if (!engine::ColorLayer::init(engine::Color4B{255, 255, 255, 128})) return false;
    m_listCallback = std::move(listCb);
    m_list = std::move(list);
    m_callback = std::move(cb);
    InitUi(bg, title, content, ok, cancel);
    return true;
}

void CTipMsgboxLayer::InitUi(const std::string& bg, const std::string& title, const std::string& content,
                             const std::string& ok, const std::string& cancel) {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    engine::ui::ImageView* box = engine::ui::ImageView::create(bg);
    if (!box) return;
    box->setPosition(visible.width * 0.5f, visible.height * 0.55f);
    box->setTouchEnabled(true);
    addChild(box);
    engine::Size b = box->getContentSize();
    if (engine::Sprite* t = engine::Sprite::create(title)) {
        t->setPosition(b.width * 0.5f, b.height * 0.89f);
        box->addChild(t);
    }
    if (engine::Sprite* c = engine::Sprite::create(content)) {
        c->setPosition(b.width * 0.5f, b.height * 0.6f);
        box->addChild(c);
    }
    auto handler = [this](int tag) { TouchEventBtn(tag); };
    // An empty cancel name gives one centred button. On a box 600 wide, ok alone stands at x 300,
    // while with cancel the two stand at 180 and 420.
    if (cancel.empty()) {
        ns_common::addButton(box, ok, {b.width * 0.5f, b.height * 0.25f}, kOk, 1, handler);
    } else {
        ns_common::addButton(box, ok, {b.width * 0.3f, b.height * 0.25f}, kOk, 1, handler);
        ns_common::addButton(box, cancel, {b.width * 0.7f, b.height * 0.25f}, kCancel, 1, handler);
    }
    setName(TIPMSGBOX_LAYER_NAME);
    VuskModal(true);
}

void CTipMsgboxLayer::TouchEventBtn(int tag) {
    VuskPlaySound();
    // The callbacks may replace the scene; the box stays alive until this handler returns.
    engine::Handle<CTipMsgboxLayer> keep(this);
    if (tag == kOk) {
        // The callback takes its list by value, so it gets a copy and m_list stays filled.
        if (m_listCallback) m_listCallback(m_list);
        if (m_callback) m_callback(this, kReportOk);
    }
    removeFromParent();
}
