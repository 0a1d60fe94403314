/*
 * Sets up the dialog behaviour that the block games' dialogs share. A subclass calls initDialog
 * first and then adds its buttons, whose taps arrive at its onTag override; from there report
 * passes a code to the owner set through setCallbackFunc.
 */
#include "shared/BlockDialog.h"

#include "actions/Actions.h"
#include "dialogs/DialogKit.h"
#include "scene/Director.h"

engine::Color3B dialogMaskColor() {
    return engine::Color3B{0, 0, 0};
}

bool BlockDialog::initDialog(int z, const std::string& name) {
    if (!ColorLayer::init(engine::Color4B{0, 0, 0, 192})) return false;
    ns_common::makeModal(this, 192);
    setColor(dialogMaskColor());
    setLocalZOrder(z);
    setName(name);
    return true;
}

// The handler gets the address of this call's own parameter, so it must copy the number before it
// returns.
void BlockDialog::report(int code) {
    if (!_owner || !_handler) return;
    // The owner may close the screen from its handler; keep this dialog alive until the call returns.
    engine::Handle<engine::Ref> keep(this);
    (_owner->*_handler)(nullptr, &code);
}

engine::ui::Button* BlockDialog::addTagButton(engine::Node* parent, const std::string& picture, engine::Vec2 at,
                                              int tag, int z) {
    return ns_common::addButton(parent, picture, at, tag, z, [this](int pressed) { onTag(pressed); });
}

// A panel anchored at its centre starts just out of view: on a 1000 high screen a 400 high panel
// starts at y 1200, its lower edge at 1000.
void BlockDialog::slideIn(engine::Node* panel, engine::Vec2 at, std::function<void()> then) {
    panel->setPosition(at.x, visible().height + panel->getContentSize().height / 2);
    auto* move = engine::MoveTo::create(1, at);
    if (then) {
        panel->runAction(engine::Sequence::create(move, engine::CallFunc::create(std::move(then))));
    } else {
        panel->runAction(move);
    }
}

engine::Size BlockDialog::visible() {
    return engine::Director::instance().getVisibleSize();
}
