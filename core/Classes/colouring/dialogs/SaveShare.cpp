/*
 * Shows a column of buttons over a dark layer and reports the chosen one as a command code. init
 * builds the column and hands each button's tag to touchEventItem, which translates it with
 * commandOf, calls the callback and closes the menu. The callback has to be set before a button is
 * tapped; without one the tap merely closes the menu.
 */
#include "dialogs/SaveShare.h"
#include "ColouringSupport.h"

#include "dialogs/DialogKit.h"
#include "input/TouchListener.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "ui/ImageView.h"

namespace {

constexpr int kCloseTag = 3;
constexpr int kShareCardTag = 8;

}  // namespace

// Of the tags init uses, 8 sends 12, 7 sends 11 and 1 sends 5; the back button's tag 3 has no case
// here and gives 0.
int SaveShare::commandOf(int tag) {
    switch (tag) {
        case 1:
            return 5;
        case 2:
            return 6;
        case 4:
            return 7;
        case 5:
            return 8;
        case 6:
            return 9;
        case 7:
            return 11;
        case 8:
            return 12;
        case 9:
            return 13;
        default:
            return 0;
    }
}

bool SaveShare::init(int zOrder) {
    if (!engine::ColorLayer::init(engine::Color4B{0, 0, 0, 220})) return false;
    setLocalZOrder(zOrder);
    setName("SaveShare");
    VuskFullFrameBackdrop(this);
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    listener->onTouchEnded = [this](engine::Touch*) { removeFromParent(); };
    addTouchListener(listener);

    engine::Size v = engine::Director::instance().getVisibleSize();
    engine::ui::ImageView* frame = engine::ui::ImageView::create("assist/finishdraw/FrameBox.png");
    if (!frame) return true;
    frame->setPosition(v.width / 2, v.height / 2);
    // The frame takes the taps that land on it; otherwise one between two buttons would reach the
    // layer's listener and close the menu.
    frame->setTouchEnabled(true);
    addChild(frame, 1);
    engine::Size f = frame->getContentSize();
    struct Row {
        const char* picture;
        int tag;
    };
    const Row rows[] = {{"assist/finishdraw/Share.png", kShareCardTag},
                        {"assist/finishdraw/SaveToMyDraw.png", 7},
                        {"assist/finishdraw/SaveToPhone.png", 1},
                        {"assist/finishdraw/Back.png", kCloseTag}};
    float y = f.height * 0.76f, step = 0;
    for (const Row& row : rows) {
        engine::ui::Button* button = ns_common::addButton(frame, row.picture, {f.width / 2, y}, row.tag, 2,
                                                          [this](int tag) { touchEventItem(tag); });
        if (!button) continue;
        // The first button that loads sets the step for the whole column. With a frame 500 high
        // and a button 70 high the rows stand at 380, 292, 204 and 116. A row without a picture is
        // skipped before y moves, so the next one takes its place.
        if (step == 0) step = button->getContentSize().height + 18;
        if (row.tag == kShareCardTag) {
            button->setVisible(false);
            // The menu's title stands in the hidden button's place, so that the column has no gap.
            if (engine::Sprite* title = engine::Sprite::create("assist/finishdraw/Title.png")) {
                title->setPosition(button->getPosition());
                frame->addChild(title, 2);
            }
        }
        y -= step;
    }
    return true;
}

void SaveShare::touchEventItem(int tag) {
    // Keeps the layer alive until this call ends, as the callback or removeFromParent may drop the
    // last other reference to it.
    engine::Handle<SaveShare> keep(this);
    if (tag == kCloseTag) {
        removeFromParent();
        return;
    }
    int code = commandOf(tag);
    if (code == 0) return;
    if (m_callback) m_callback(this, code);
    removeFromParent();
}
