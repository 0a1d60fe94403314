/*
 * Lets the player overwrite one of a picture's two saved works. init builds the slot view through
 * initUI; a tap on a slot records its file name in m_target and opens the confirmation. A
 * confirmed choice runs coverPicture, rebuilds the view and fades in the success picture before
 * the dialog closes. The confirmation hangs on m_bg, so rebuilding m_bg is also what takes it
 * away. coverPicture writes only once m_target is set, that is, after a slot has been tapped.
 */
#include "dialogs/SaveNote.h"

#include "actions/Actions.h"
#include "canvas/DrawPicGlobals.h"
#include "canvas/PictureCodec.h"
#include "dialogs/DialogKit.h"
#include "input/TouchListener.h"
#include "pictures/PictureFiles.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "ui/ImageView.h"

namespace {

// These values go to touchEventItem and the slot tags to selectedEvent; both sets use 1 and 2, so
// a button wired to the wrong handler would still match a case there.
enum Tag : int { kOk = 1, kCancel = 2, kBack = 3 };
enum SlotTag : int { kFirstSlotTag = 1, kSecondSlotTag = 2 };
// A saved work is a whole picture, shown at this scale inside its frame's window.
constexpr float kWorkSide = 720;
// A work 720 wide is drawn 432 wide (720 * 0.6); an empty slot's frame keeps its full size.
constexpr float kWorkScale = 0.6f;

engine::TouchListener* swallowAll() {
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*) { return true; };
    return listener;
}

}  // namespace

bool SaveNote::init(int zOrder, const std::string& name, int type, int variant) {
    if (!engine::ColorLayer::init()) return false;
    m_name = name;
    m_type = type;
    m_variant = variant;
    setName("SaveNote");
    setLocalZOrder(zOrder);
    initUI();
    addTouchListener(swallowAll());
    return true;
}

void SaveNote::initUI() {
    engine::Size v = engine::Director::instance().getVisibleSize();
    // This is also the way back from the confirmation: its shade and frame are children of the old
    // background and leave with it.
    if (m_bg) m_bg->removeFromParent();
    m_bg = engine::Sprite::create("draw_pic/make/sharebg.png");
    if (!m_bg) return;
    m_bg->setPosition(v.width / 2, v.height / 2);
    addChild(m_bg, 1);
    // The borders get the same paper; the background itself stays in the design area with the slots it holds.
    if (!getChildByName("SaveNoteBackdrop")) {
        // The backdrop is a child of the dialog and not of m_bg, so it outlives a rebuild and is
        // added once.
        if (engine::Sprite* backdrop = engine::Sprite::create("draw_pic/make/sharebg.png")) {
            backdrop->setPosition(v.width / 2, v.height / 2);
            backdrop->setFullScreenDrawing(true);
            addChild(backdrop, 0, "SaveNoteBackdrop");
        }
    }
    engine::Size b = m_bg->getContentSize();
    auto item = [this](int tag) { touchEventItem(tag); };
    if (auto* back = ns_common::addButton(m_bg, "draw_pic/make/back.png", {0, 0}, kBack, 1, item)) {
        back->setAnchorPoint({0, 1});
        back->setPosition(0, b.height - 40);
    }
    if (engine::Sprite* note = engine::Sprite::create("draw_pic/save/bg_note.png")) {
        note->setPosition(b.width / 2, b.height - note->getContentSize().height - 40);
        m_bg->addChild(note);
    }
    std::string folder = engine::Files::instance().writableFolder();
    struct Slot {
        int tag;
        std::string file;
    };
    const Slot slots[] = {{kSecondSlotTag, folder + m_name + "_3.png"}, {kFirstSlotTag, folder + m_name + "_2.png"}};
    for (const Slot& slot : slots) {
        // An empty slot has no picture yet: it shows the frame, without a failed load. A slot whose work has gone is
        // that frame too, still a place to save to.
        auto* button = engine::Files::isFile(slot.file)
                           ? ns_common::addButton(m_bg, slot.file, {b.width / 2, 0}, slot.tag, 0,
                                                  [this](int tag) { selectedEvent(tag); })
                           : nullptr;
        // Taken from the button and not from the file check, so that a work which is there but
        // yields no button falls back to the frame too.
        const bool empty = !button;
        if (empty)
            button = ns_common::addButton(m_bg, "draw_pic/save/fm.png", {b.width / 2, 0}, slot.tag, 0,
                                          [this](int tag) { selectedEvent(tag); });
        if (!button) continue;
        // The places follow from the works' own side, so that an empty slot's frame sits where a work's would.
        float y = slot.tag == kSecondSlotTag ? b.height * 0.25f : kWorkSide + 120;
        button->setPosition(b.width / 2, y);
        button->setScale(empty ? 1.0f : kWorkScale);
        // Drawn above the slot's button (order 1 over 0), so that the work shows through the
        // frame's window.
        if (engine::Sprite* frame = engine::Sprite::create("draw_pic/save/fm.png")) {
            frame->setPosition(b.width / 2, y);
            m_bg->addChild(frame, 1);
        }
    }
}

// m_target is a bare file name, because coverPicture needs it both behind the folder and inside
// the date's key. For a picture named "cat" the second slot gives "cat_3.png".
void SaveNote::selectedEvent(int slotTag) {
    if (m_closing) return;
    if (slotTag == kFirstSlotTag) {
        m_target = m_name + "_2.png";
    } else if (slotTag == kSecondSlotTag) {
        m_target = m_name + "_3.png";
    } else {
        return;
    }
    initFrame();
}

void SaveNote::initFrame() {
    if (!m_bg) return;
    engine::Size b = m_bg->getContentSize();
    // The confirmation is a modal dialog: it dims the slots below it as the book's other confirmations (remove,
    // recolour) dim their screens.
    engine::ColorLayer* shade = engine::ColorLayer::create({0, 0, 0, 0}, b.width, b.height);
    if (shade) {
        ns_common::makeModal(shade);
        shade->setColor({40, 40, 40});
        m_bg->addChild(shade, 2);
    }
    engine::Sprite* frame = engine::Sprite::create("draw_pic/save/frame.png");
    if (!frame) return;
    frame->setPosition(b.width / 2, b.height / 2);
    m_bg->addChild(frame, 3);
    engine::Size f = frame->getContentSize();
    if (engine::Sprite* note = engine::Sprite::create("draw_pic/save/frame_note.png")) {
        note->setPosition(f.width / 2, f.height / 3 * 2);
        frame->addChild(note);
    }
    auto item = [this](int tag) { touchEventItem(tag); };
    ns_common::addButton(frame, "draw_pic/save/ok.png", {f.width / 3, f.height / 3}, kOk, 1, item);
    ns_common::addButton(frame, "draw_pic/save/cancel.png", {f.width / 3 * 2, f.height / 3}, kCancel, 1, item);
}

// The source is the first of these that exists: the current variant's file, slot 1's file, the
// packaged picture. For the name "cat" and variant 2 that means cat_2.png, then cat_1.png, then
// picture/cat_0.png. The date is set only after the file is written, so a failed copy leaves the
// old date standing.
bool SaveNote::coverPicture() {
    std::string folder = engine::Files::instance().writableFolder();
    std::string source;
    for (const std::string& candidate :
         {folder + m_name + "_" + std::to_string(m_variant) + ".png", folder + m_name + "_1.png"}) {
        if (engine::Files::isFile(candidate)) {
            source = candidate;
            break;
        }
    }
    if (source.empty() && PackagedExists("picture/" + m_name + "_0.png")) source = "picture/" + m_name + "_0.png";
    if (source.empty() || m_target.empty()) return false;
    auto decoded = picture_codec::decodeFile(source);
    // The source is decoded before the target is written, so both may be the same file, as when
    // the current variant is the slot to overwrite.
    if (!decoded || !picture_codec::saveRgbPng(decoded->picture, folder + m_target)) return false;
    // The new work has the same path as the old one; without this the rebuilt slot could show the
    // old picture from the cache.
    engine::TextureCache::instance().remove(folder + m_target);
    engine::KeyValueStore::instance().setString("mywork_" + m_target, GetCurTmString());
    return true;
}

void SaveNote::touchEventItem(int tag) {
    switch (tag) {
        case kOk: {
            if (!coverPicture()) {
                removeFromParent();
                return;
            }
            // The confirmation goes and the slots show again, the overwritten one with the new work, under the
            // success picture until the dialog closes.
            m_closing = true;
            // m_closing has to be set by now: the rebuilt slots take taps again, and it is what
            // makes selectedEvent ignore them.
            initUI();
            auto& store = engine::KeyValueStore::instance();
            // The hub reads this value when it is built, so its works list opens on the category
            // that was just saved to.
            store.setInt("choose_myworks_type", m_type);
            if (store.getBool("is_show", true)) saveNote.flag = 1;
            engine::Size v = engine::Director::instance().getVisibleSize();
            if (engine::ui::ImageView* success = engine::ui::ImageView::create("draw_pic/save/success.png")) {
                success->setPosition(v.width / 2, v.height / 2);
                // The fade starts from nothing and lasts two seconds; the sequence closes the
                // dialog only after it.
                success->setOpacity(0);
                addChild(success, getLocalZOrder() + 10);
                success->runAction(engine::Sequence::create(engine::FadeIn::create(2),
                                                            engine::CallFunc::create([this] { actionCallBack(); })));
            } else {
                removeFromParent();
            }
            break;
        }
        case kCancel:
            initUI();
            break;
        case kBack:
            removeFromParent();
            break;
        default:
            break;
    }
}

void SaveNote::actionCallBack() {
    removeFromParent();
}
