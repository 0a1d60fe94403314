/*
 * Runs the picture chooser: a scene that decides whether to offer a catalogue update, and a layer
 * that shows one theme's pictures or saved works in a scrolling grid. Taps on cells, works, themes
 * and tabs go to touchEventItem, which reads the sender's name and tag and then changes the view
 * or the scene. buildGrid throws the old grid away and makes a new one from the theme's order
 * list, while scrolling swaps picture cells in and out of a window of places. An accepted update
 * starts a download, and update polls the global counters until it is done, then rereads the locks
 * and rebuilds the grid. A new grid of pictures starts with the first cells, so resetWindow has to
 * run before it is built.
 */
#include "chooser/ChoosePic.h"

#include <algorithm>
#include <cmath>

#include "BaseHelper.h"
#include "ColouringJoin.h"
#include "ColouringSupport.h"
#include "PubText.h"
#include "PubTime.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "canvas/DrawPicGlobals.h"
#include "canvas/DrawPicScene.h"
#include "chooser/ChooserDialogs.h"
#include "dialogs/CCommentUnlockLayer.h"
#include "dialogs/CVuskChoiceLayers.h"
#include "dialogs/DialogKit.h"
#include "dialogs/GameReputationLayer.h"
#include "dialogs/TouchHandlers.h"
#include "glue/PubGlue.h"
#include "input/KeyListener.h"
#include "input/TouchListener.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {

constexpr const char* kThemeButtons[6][2] = {
    {"choose/flower.png", "choose/flower_sel.png"}, {"choose/people.png", "choose/people_sel.png"},
    {"choose/house.png", "choose/house_sel.png"},   {"choose/animal.png", "choose/animal_sel.png"},
    {"choose/shape.png", "choose/shape_sel.png"},   {"choose/clothes.png", "choose/clothes_sel.png"},
};
constexpr const char* kWorks = "Individual_works";
constexpr float kRow = 400;

std::string writable(const std::string& name) {
    return engine::Files::instance().writableFolder() + name;
}

// Worth calling only after the old grid or cells are removed, since textures still in use stay
// cached.
void dropUnused() {
    engine::TextureCache::instance().removeUnused();
    engine::SpriteFrameCache::instance().removeUnused();
}

// A cell's picture: the work in progress, the packaged line art, or the downloaded line art.
std::string cellPicture(int type, int n) {
    std::string started = writable(PUB_strformat("%d_%d_1.png", type, n));
    if (engine::Files::isFile(started)) return started;
    std::string packaged = PUB_strformat("picture/%d_%d_0.png", type, n);
    if (engine::Files::instance().exists(packaged)) return packaged;
    std::string downloaded = writable(PUB_strformat("ServPicSaveDir/%d_%d_0.png", type, n));
    if (engine::Files::isFile(downloaded)) return downloaded;
    // An empty path makes addCell leave the place without a cell; buildGrid still draws its frame
    // and badge.
    return "";
}

// The frame's picture window is not at its middle: the frame moves so that the window sits on the cell. Pictures are
// drawn 285 across; the frame, drawn 1.1 times its size, has a window of 298 and fits its 360-wide column.
constexpr float kCellScale = 0.396f;
constexpr float kFrameScale = 1.1f;
constexpr float kStripHeight = 77;
// A theme button's art stands under 77 high; a finger gets at least this much height around its middle.
constexpr float kThemeTouchHeight = 88;

// A theme button whose touch box is taller than its art: as wide as the art, at least `kThemeTouchHeight` high, and
// across the strip only where the button shows.
class ThemeButton : public engine::ui::Button {
public:
    // The button's own box is tried first, then the taller one. A tab 73 points high takes touches
    // up to 44 points above and below its middle.
    bool hitTest(engine::Vec2 world) const override {
        if (engine::ui::Button::hitTest(world)) return true;
        const engine::Size size = getContentSize();
        const engine::Vec2 low = convertToWorldSpace({0, 0});
        const engine::Vec2 high = convertToWorldSpace({size.width, size.height});
        const float middle = (low.y + high.y) / 2;
        const float half = std::max(kThemeTouchHeight, std::abs(high.y - low.y)) / 2;
        // Taking the smaller and larger corner keeps the test right even if a transform swaps
        // them.
        if (world.x < std::min(low.x, high.x) || world.x > std::max(low.x, high.x)) return false;
        if (world.y < middle - half || world.y > middle + half) return false;
        // Finds the nearest scroll view above the button and rejects touches beyond its left and
        // right ends; without this a tab scrolled out of sight would still answer there. Only x is
        // compared, because the added height is meant to reach past the strip.
        for (const engine::Node* n = getParent(); n; n = n->getParent()) {
            if (const auto* strip = dynamic_cast<const engine::ui::ScrollView*>(n)) {
                const float left = strip->convertToWorldSpace({0, 0}).x;
                const float right = strip->convertToWorldSpace({strip->getContentSize().width, 0}).x;
                return world.x >= left && world.x <= right;
            }
        }
        return true;
    }
};

// The window's middle lies 159.5 points from the left and 149.5 from the top of the unscaled art.
// The result moves the frame's centre so that this point lands on the cell; y is turned round
// because the art is measured from the top while positions grow upwards.
engine::Vec2 frameShift(engine::Sprite* frame, float scale) {
    constexpr float kWindowX = 24 + 271 / 2.0f, kWindowTopY = 14 + 271 / 2.0f;
    engine::Size s = frame->getContentSize();
    return {(s.width / 2 - kWindowX) * scale, (kWindowTopY - s.height / 2) * scale};
}

}  // namespace

// Builds the layer, then decides about the update. The lists are compared only on a new day or
// while fewer than two questions were asked today. When no question is needed but the stale list
// has entries, the server's lists are copied at once.
bool ChooseScene::init(bool showAd) {
    if (!CBaseScene::init()) return false;
    ChoosePic* layer = ChoosePic::create(getLocalZOrder() + 1);
    if (!layer) return false;
    if (showAd) layer->showAD();
    addChild(layer);
    auto& store = engine::KeyValueStore::instance();
    long now = static_cast<long>(PUB_GetCurrentTime());
    long last = store.getInt("VuskUpdateLastTm", 0);
    int asked = store.getInt("TagTodayShowTimes", 0);
    bool newDay = last == 0 || PUB_TimeIntervalDay(last, now) != 0;
    if (newDay) store.setInt("TagTodayShowTimes", 0);
    if (newDay || asked <= 1) {
        if (!CmpLocalWithServ()) {
            if (!g_staleList.empty()) CopyServerLists();
        } else {
            askToUpdate();
        }
    }
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    return true;
}

// True means that the question is on screen, whether new or already open; false means that today's
// two questions are used up or the dialog could not be made. It checks the day itself, because
// EnterBackGround calls it without the check in init.
bool ChooseScene::askToUpdate() {
    auto& store = engine::KeyValueStore::instance();
    long now = static_cast<long>(PUB_GetCurrentTime());
    long last = store.getInt("VuskUpdateLastTm", 0);
    int asked = store.getInt("TagTodayShowTimes", 0);
    if (last == 0 || PUB_TimeIntervalDay(last, now) != 0) {
        store.setInt("TagTodayShowTimes", 0);
        asked = 0;
    } else if (asked > 1) {
        return false;
    }
    ENGINE_LOG("ask user");
    // Tested before anything is counted, so a question still open does not use up another of the
    // day's two.
    if (getChildByName(VUSK_UPDATECHOICELAYER_NAME)) return true;
    auto* layer = dynamic_cast<ChoosePic*>(getChildByName("choosePic"));
    // The answer may come much later, so the handle is tested before the layer is used.
    auto* question = CVuskUpdateChoiceLayer::create([layer = engine::Handle<ChoosePic>(layer)](int answer) {
        if (layer) layer->UpdateChoiceCallback(answer);
    });
    if (!question) return false;
    addChild(question, 2);
    // Day and count are stored only once the dialog exists, so a failed attempt costs nothing. The
    // count goes 0, 1, 2, and at 2 the function refuses until the day changes.
    store.setInt("VuskUpdateLastTm", static_cast<int>(now));
    store.setInt("TagTodayShowTimes", asked + 1);
    return true;
}

// Makes the same choice as init, but stays out of the way while a download runs, so that no second
// question or list copy comes in between.
void ChooseScene::EnterBackGround() {
    if (!getChildByName("choosePic") || g_downloadRunning) return;
    if (!CmpLocalWithServ()) {
        if (!g_staleList.empty()) CopyServerLists();
        return;
    }
    askToUpdate();
}

void ChooseScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode == engine::kKeyBack || keyCode == engine::kKeyBackspace) colouring::goHome();
}

// The window is set to the places 1 to kWindow before initUI, because the first grid makes just
// those cells. The name is how ChooseScene finds this layer again, and the scheduled update
// watches the download.
bool ChoosePic::init(int zOrder) {
    if (!engine::ColorLayer::init(engine::Color4B{255, 255, 255, 255})) return false;
    setFullScreenDrawing(true);
    setLocalZOrder(zOrder);
    setName("choosePic");
    m_first = 1;
    m_last = kWindow;
    m_refY = 0;
    initUI();
    ns_common::listenTouches(this);
    scheduleUpdate();
    return true;
}

void ChoosePic::onEnter() {
    engine::ColorLayer::onEnter();
}

// Gathers the packaged and the downloaded locks in one list. It runs again after a download, so it
// starts from an empty list.
void ChoosePic::readLocks() {
    m_lockList.clear();
    ReadLockTxt("choose/0.txt", m_lockList);
    ReadLockTxt(chooser::servFolder() + "lastest_0.txt", m_lockList);
}

// Builds the fixed parts once and then the first grid. Bars lie at z 2, buttons at 3 and the
// marker at 4, all above the grid at 1, so scrolled cells pass beneath them.
void ChoosePic::initUI() {
    m_toastTimer = 0;
    CreateDir();
    DownLoadTxt();
    readLocks();
    engine::Size v = engine::Director::instance().getVisibleSize();
    // Both bars run on over the borders of a frame that keeps the design's aspect.
    if (engine::Sprite* top = engine::Sprite::create("choose/Top.png")) {
        top->setPosition(v.width / 2, v.height - 59.5f);
        top->setFullScreenDrawing(true);
        addChild(top, 2);
    }
    if (engine::Sprite* bottom = engine::Sprite::create("choose/Bottom.png")) {
        bottom->setPosition(v.width / 2, 63);
        bottom->setFullScreenDrawing(true);
        addChild(bottom, 2);
    }
    // Finds the button by tag among this layer's direct children. The theme buttons are children
    // of the strip, out of its reach, and so get a listener of their own.
    auto onTap = [this](int tag) {
        if (engine::Node* n = getChildByTag(tag)) touchEventItem(n);
    };
    if (engine::ui::Button* back = ns_common::addButton(this, "choose/back.png", {0, v.height - 60}, kBack, 3, onTap))
        back->setPositionX(back->getContentSize().width / 2 + 10);

    engine::ui::ScrollView* strip = engine::ui::ScrollView::create();
    strip->setDirection(engine::ui::ScrollDirection::Horizontal);
    strip->setContentSize({720, kStripHeight});
    // Six tabs of 160 points make 960 in a view of 720, so the strip scrolls over 240 points.
    strip->setInnerContainerSize({960, kStripHeight});
    strip->setPosition(0, 21);
    addChild(strip, 3);
    m_type = engine::KeyValueStore::instance().getInt("choose_pic_type", 1);
    // The stored theme indexes kThemeButtons and m_themes, so a value outside 1 to 6 falls back to
    // the first.
    if (m_type < 1 || m_type > 6) m_type = 1;
    for (int t = 1; t <= 6; ++t) {
        engine::ui::Button* button = engine::make<ThemeButton>(std::string(kThemeButtons[t - 1][t == m_type ? 1 : 0]),
                                                               std::string(), std::string());
        button->setPosition(80 + 160 * (t - 1), kStripHeight / 2);
        // The tabs are drawn for the hub's taller strip: here they shrink to stand whole, outline and all.
        button->setScale(std::min(1.0f, (kStripHeight - 4) / button->getContentSize().height));
        // touchEventItem gets the theme back as the tag less kBack.
        button->setTag(kBack + t);
        button->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::Ended) touchEventItem(static_cast<engine::Node*>(sender));
        });
        strip->addChild(button);
        m_themes[t - 1] = button;
    }
    // Fades over the strip's ends say that more themes lie beyond them.
    engine::Sprite* fades[2] = {engine::Sprite::create("choose/StripFadeL.png"),
                                engine::Sprite::create("choose/StripFadeR.png")};
    for (int side = 0; side < 2; ++side) {
        if (!fades[side]) continue;
        float w = fades[side]->getContentSize().width;
        fades[side]->setPosition(side == 0 ? w / 2 : strip->getContentSize().width - w / 2, 21 + kStripHeight / 2);
        addChild(fades[side], 3);
    }
    // The inner position runs from 0 at the left end to 720 - 960 = -240 at the right. The left
    // fade shows below -1 and the right one above -239; the point of slack keeps tiny offsets at
    // either end from bringing a fade up.
    auto showFades = [strip, fades](float innerX) {
        float range = strip->getContentSize().width - strip->getInnerContainerSize().width;
        if (fades[0]) fades[0]->setVisible(innerX < -1);
        if (fades[1]) fades[1]->setVisible(innerX > range + 1);
    };
    strip->addEventListener([strip, showFades](engine::Ref*, engine::ui::ScrollEventType) {
        showFades(strip->getInnerContainerPosition().x);
    });
    // Set by hand, since no scroll event has come yet.
    showFades(0);
    if (m_type == 3 || m_type == 5) {
        strip->scrollToRight(0.1f);
        showFades(strip->getContentSize().width - strip->getInnerContainerSize().width);
    }

    m_picturesTab =
        ns_common::addButton(this, "choose/tuse_1.png", {v.width * 0.36f, v.height}, kPicturesTab, 3, onTap);
    m_worksTab = ns_common::addButton(this, "choose/zuopinji.png", {v.width * 0.75f, v.height}, kWorksTab, 3, onTap);
    for (engine::ui::Button* tab : {m_picturesTab, m_worksTab}) {
        // The height is known only once the art is loaded, so y is set here: the button's top edge
        // ends 20 points below the top of the view.
        if (tab) tab->setPositionY(v.height - tab->getContentSize().height / 2 - 20);
    }
    m_marker = engine::Sprite::create("choose/selectbox.png");
    if (m_marker) {
        if (m_picturesTab) m_marker->setPosition(m_picturesTab->getPosition());
        addChild(m_marker, 4);
    }
    addPicture2(m_mode, m_type, 0);
}

// Places count from 1, left to right and then down, with y measured from the bottom of the inner
// container. In a grid 720 wide, place 4 is row 1, column 1: x = 720 * 3 / 4 = 540 and y = h -
// 600. The container's size must be set before this is called.
engine::Vec2 ChoosePic::cellPlace(int p) const {
    float w = m_grid->getInnerContainerSize().width, h = m_grid->getInnerContainerSize().height;
    int r = (p - 1) / 2, c = (p - 1) % 2;
    return {w * (2 * c + 1) / 4, h - kRow * r - 200};
}

void ChoosePic::addPicture2(int mode, int type, int number) {
    buildGrid(mode, type, number, false);
}

// Builds the older grid, which guesses its locks and looks for no downloaded line art, and then
// calls DownLoadPng for 0 to 6 when the list comparison returns true.
void ChoosePic::addPicture(int mode, int type, int number) {
    buildGrid(mode, type, number, true);
    if (CmpLocalWithServ()) {
        ENGINE_LOG("ask user");
        for (int n = 0; n <= 6; ++n) DownLoadPng(n);
    }
}

// Replaces the grid for the given mode: a theme's pictures, all its works, or the works of picture
// `number`. Cells are made only for the first kWindow places, so a caller that shows pictures
// resets the window beforehand; otherwise scrolling would drop and add the wrong cells.
void ChoosePic::buildGrid(int mode, int type, int number, bool older) {
    if (m_grid) m_grid->removeFromParent();
    if (m_noWorks) m_noWorks->removeFromParent();
    m_grid = nullptr;
    m_noWorks = nullptr;
    m_worksOf = number;
    // The lock sprites went with the old grid, so their pointers must not stay for RemoveLock to
    // use.
    m_locks.clear();
    // Comes after the old grid is gone, so that its textures no longer count as used.
    dropUnused();
    engine::Size v = engine::Director::instance().getVisibleSize();
    m_grid = engine::ui::ScrollView::create();
    m_grid->setDirection(engine::ui::ScrollDirection::Vertical);
    m_grid->setContentSize({v.width, v.height - 240});
    m_grid->setPosition(0, 120);
    m_grid->addEventListener(
        [this](engine::Ref*, engine::ui::ScrollEventType event) { selectedItemEventScrollView(event); });
    addChild(m_grid, 1);
    m_shown = 0;
    // The order list is read from index 1 up to m_orderCount.
    m_orderCount = older ? readPicOrder(type, m_order) : readPicOrder2(type, m_order);

    // The works of the view: every order position of the theme, or the one picture.
    std::vector<std::pair<int, int>> works;  // slot, number
    auto addWorks = [&](int n) {
        // Slots 2 and 3 are a picture's saved works; slot 1 is the work in progress that its cell
        // shows.
        for (int slot : {2, 3}) {
            if (engine::Files::isFile(writable(PUB_strformat("%d_%d_%d.png", type, n, slot))))
                works.push_back({slot, n});
        }
    };
    if (mode == kPictures) {
        m_shown = m_orderCount;
    } else if (mode == kThemeWorks) {
        for (int p = 1; p <= m_orderCount; ++p) addWorks(m_order[p]);
    } else {
        addWorks(number);
    }
    if (mode != kPictures) {
        m_shown = static_cast<int>(works.size());
        if (m_shown == 0) {
            m_noWorks = engine::ui::Text::create(Ln_NoWorks ? Ln_NoWorks : "", "", 36);
            m_noWorks->setColor({150, 150, 150});
            m_noWorks->setPosition(v.width / 2, v.height / 2);
            addChild(m_noWorks, 2);
        }
    }
    // Pictures stand two to a row, rounded up: 7 pictures need 4 rows, 4 * 400 + 20 = 1620 points.
    // A work takes 800 points for itself. The inner height never falls below the view's, so a
    // short list still starts at the top.
    float inner = mode == kPictures ? ((m_shown + 1) / 2) * kRow + 20 : m_shown * 800.0f;
    m_grid->setInnerContainerSize({v.width, std::max(inner, v.height - 240)});

    if (mode == kPictures) {
        // Later cells are made by the scroll handler, which keeps the number of loaded pictures
        // small.
        for (int p = 1; p <= std::min(m_shown, kWindow); ++p) {
            if (older)
                addOlderCell(p);
            else
                addCell(p);
        }
        // The older grid guesses the locks: the last four pictures wait behind a rating.
        if (older && GameReputationLayer::needReputation()) {
            // Of 10 pictures, places 7 to 10 get a lock; the lower bound of 1 serves lists with
            // fewer than four.
            for (int p = std::max(1, m_shown - 3); p <= m_shown; ++p) {
                if (engine::Sprite* lock = engine::Sprite::create("choose/lock.png")) {
                    lock->setPosition(cellPlace(p));
                    lock->setName("lockname");
                    m_grid->addChild(lock, 3);
                    m_locks.push_back(lock);
                }
            }
        }
        // Frames and badges are made for every place at once; only the cells come and go with
        // scrolling. The frame lies at z 1 under the cell, the badge at 2.
        for (int p = 1; p <= m_shown; ++p) {
            engine::Vec2 at = cellPlace(p);
            if (engine::Sprite* frame = engine::Sprite::create("choose/fm.png")) {
                frame->setScale(kFrameScale);
                frame->setPosition(at + engine::Vec2{2, -5} + frameShift(frame, kFrameScale));
                m_grid->addChild(frame, 1);
            }
            // The number of saved works, 0 to 2, picks the badge's art, and a badge for 0 takes no
            // touches. Its tag is the picture number, not the place, because touchMoreBtnEventItem
            // needs the number.
            int k = productionNum(type, m_order[p]);
            engine::ui::ImageView* badge =
                engine::ui::ImageView::create(PUB_strformat("%s/%s_%d.png", "choose", "more", k));
            badge->setTouchEnabled(k != 0);
            badge->setTag(m_order[p]);
            badge->setPosition(at + engine::Vec2{150, -195});
            badge->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType event) {
                if (event == engine::ui::TouchEventType::Ended)
                    touchMoreBtnEventItem(static_cast<engine::Node*>(sender)->getTag());
            });
            m_grid->addChild(badge, 2);
        }
        // With the flag set, the grid scrolls to the noted picture and an explanation opens over
        // it. Flag and stored setting are then cleared, so the next grid does not repeat it.
        if (saveNote.flag) {
            for (int p = 1; p <= m_shown; ++p) {
                if (m_order[p] != saveNote.number) continue;
                // The picture's row as a share of the rows, 0 % at the top and 100 % at the bottom.
                int percent = ((p / 2 + p % 2) * 100) / (m_shown / 2 + m_shown % 2);
                // The range is negative or zero: it is the inner position at the list's top, while
                // 0 is the bottom. For place 5 of 10 in a view of 1040, the row share is 60 %, the
                // range 1040 - 2020 = -980, and the target -980 * 0.4 = -392.
                float range = m_grid->getContentSize().height - m_grid->getInnerContainerSize().height;
                m_grid->scrollToPosition({0, range * (1 - percent / 100.0f)}, 1);
                addChild(ExplainLayer::create(getLocalZOrder() + 1), 5);
                saveNote.flag = 0;
                engine::KeyValueStore::instance().setBool("is_show", false);
                engine::KeyValueStore::instance().flush();
                // A picture listed twice is shown and explained once, at its first place.
                break;
            }
        }
        return;
    }
    int k = 1;
    for (auto [slot, n] : works) addWorkRow(k++, slot, n);
}

// Adds one work with its frame and its remove and recolour buttons. Rows count from 1, each 800
// points high, with the work's middle 320 below the row's top.
void ChoosePic::addWorkRow(int k, int slot, int n) {
    float w = m_grid->getInnerContainerSize().width, h = m_grid->getInnerContainerSize().height;
    engine::Vec2 at{w / 2, h - 800 * (k - 1) - 320};
    // Slot and number share one tag: slot 2 of picture 15 gives 2015.
    int tag = slot * 1000 + n;
    auto onWork = [this](engine::Ref* sender, engine::ui::TouchEventType event) {
        if (event == engine::ui::TouchEventType::Ended) touchEventItem(static_cast<engine::Node*>(sender));
    };
    std::string file = writable(PUB_strformat("%d_%d_%d.png", m_type, n, slot));
    // The file may have been painted over since it was cached under the same path; without this
    // the old image would show.
    engine::TextureCache::instance().remove(file);
    engine::ui::Button* work = engine::ui::Button::create(file);
    // touchEventItem looks at this name before any tag, so a work's tag is not taken for a cell or
    // a button. The recolour button has the same name and tag and therefore opens the work too.
    work->setName(kWorks);
    work->setTag(tag);
    work->setScale(0.72f);
    work->setPosition(at);
    work->addTouchEventListener(onWork);
    m_grid->addChild(work, 2);
    if (engine::Sprite* frame = engine::Sprite::create("choose/fm.png")) {
        frame->setScale(2.0f);
        frame->setPosition(at + engine::Vec2{1, -10} + frameShift(frame, 2.0f));
        m_grid->addChild(frame, 1);
    }
    engine::ui::Button* remove = engine::ui::Button::create("choose/remove.png");
    remove->setTag(tag);
    remove->setPosition(at + engine::Vec2{260, -340});
    remove->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType event) {
        if (event == engine::ui::TouchEventType::Ended)
            touchRemoveBtnEventItem(static_cast<engine::Node*>(sender)->getTag());
    });
    m_grid->addChild(remove, 2);
    engine::ui::Button* recolour = engine::ui::Button::create("choose/recolor.png");
    recolour->setName(kWorks);
    recolour->setTag(tag);
    recolour->setPosition(at + engine::Vec2{160, -340});
    recolour->addTouchEventListener(onWork);
    m_grid->addChild(recolour, 2);
}

// The tag holds the place, not the picture number: the scroll handler finds cells by it, and
// touchEventItem looks the number up in m_order.
void ChoosePic::placeCell(engine::ui::Widget* cell, int p) {
    cell->setTag(kCellBase + p);
    cell->setPosition(cellPlace(p));
    cell->setScale(kCellScale);
    cell->addTouchEventListener([this](engine::Ref* sender, engine::ui::TouchEventType event) {
        if (event == engine::ui::TouchEventType::Ended) touchEventItem(static_cast<engine::Node*>(sender));
    });
    m_grid->addChild(cell, 2);
}

// Gives null for a place outside the list or a number that is not positive.
engine::ui::Button* ChoosePic::addOlderCell(int p) {
    if (p < 1 || p > m_orderCount || m_order[p] <= 0) return nullptr;
    int n = m_order[p];
    std::string progress = writable(PUB_strformat("%d_%d_1.png", m_type, n));
    std::string picture = engine::Files::isFile(progress) ? progress : PUB_strformat("picture/%d_%d_0.png", m_type, n);
    engine::ui::Button* cell = engine::ui::Button::create(picture);
    placeCell(cell, p);
    return cell;
}

// Makes the cell of place p, or gives null when p lies outside the list or no picture file is
// found. The scroll handler relies on this, as its window may end past the last picture.
engine::ui::ImageView* ChoosePic::addCell(int p) {
    if (p < 1 || p > m_orderCount) return nullptr;
    int n = m_order[p];
    std::string picture = n > 0 ? cellPicture(m_type, n) : "";
    if (picture.empty()) return nullptr;
    engine::ui::ImageView* cell = engine::ui::ImageView::create(picture);
    cell->setTouchEnabled(true);
    placeCell(cell, p);
    // A lock shows only when the list names the picture, the player has not unlocked it, and a
    // rating is still wanted.
    int kind = IsLock(m_lockList, m_type, n);
    if (kind != 0 && !IsUnlocked(m_type, n) && GameReputationLayer::needReputation()) {
        // The lock is a child of the cell, so it leaves with it, and touchEventItem finds it there
        // by name. The cell's scale applies as well: 1.4 * 0.396 draws it at about 0.55 of its
        // size.
        if (engine::Sprite* lock = engine::Sprite::create("choose/lock.png")) {
            engine::Size s = cell->getContentSize();
            lock->setPosition(s.width / 2, s.height / 2);
            lock->setTag(kind);
            lock->setName("lockname");
            lock->setScale(1.4f);
            cell->addChild(lock, 3);
            m_locks.push_back(lock);
        }
    }
    return cell;
}

void ChoosePic::myupdate(float) {}

void ChoosePic::DelTxt() {}

void ChoosePic::showPicture(int p) {
    addCell(p);
}

// Moves the window of cells along with the list, in picture mode only. The inner position rises
// towards 0 as the player goes down, so a negative m_delta means further down than the reference.
void ChoosePic::selectedItemEventScrollView(engine::ui::ScrollEventType event) {
    if (event != engine::ui::ScrollEventType::Scrolling || m_mode != kPictures || !m_grid) return;
    float y = m_grid->getInnerContainerPosition().y;
    if (m_refY == 0) {
        // A fresh grid: the reference is where the list shows its top (the view height less the inner height).
        m_refY = m_grid->getContentSize().height - m_grid->getInnerContainerSize().height;
        // On a fresh grid a position of 0 would count as a jump to the list's end, so such an
        // event only sets the reference.
        if (y == 0) return;
    }
    m_lastInnerY = y;
    m_delta = m_refY - y;
    // The window of cells follows the reference row by row: one row further down the list per 400 points, one row
    // back up once the list has come 230 points back; a throw may cross several rows in one event.
    int moved = 0;
    // From a reference of -980, a position of -560 gives -420: one row down, the reference becomes
    // -580 and -20 is left over.
    while (m_delta <= -kRow) {
        m_refY += kRow;
        m_delta += kRow;
        ++moved;
    }
    // From the reference -580 the list must come back to -810 before the row is given back. The
    // gap between the two thresholds keeps small movements to and fro from making and dropping
    // cells.
    while (m_delta >= 230) {
        m_refY -= kRow;
        m_delta -= kRow;
        --moved;
    }
    if (moved == 0) return;
    // The window holds five rows from the one above the reference row: the row above is in sight until the list has
    // come 230 points back. It is kept inside the list so that it never runs past either end.
    int rows = (m_orderCount + 1) / 2;
    int windowRows = kWindow / 2;
    int lastStart = std::max(0, rows - windowRows);
    // The reference moves in whole rows, so dividing by the row height gives its row, counted from
    // 0; rounding takes away float error.
    int reference = static_cast<int>(
        std::lround((m_refY - (m_grid->getContentSize().height - m_grid->getInnerContainerSize().height)) / kRow));
    int start = std::clamp(reference - 1, 0, lastStart);
    // With 20 pictures and a window of 10, reference row 3 starts the window at row 2, which is
    // places 5 to 14.
    int first = 2 * start + 1, last = first + kWindow - 1;
    auto dropCell = [this](int p) {
        if (engine::Node* cell = m_grid->getChildByTag(kCellBase + p)) {
            // The lock dies with its cell, so its pointer leaves m_locks first; RemoveLock would
            // otherwise reach a removed sprite.
            if (engine::Node* lock = cell->getChildByName("lockname"))
                m_locks.erase(std::remove(m_locks.begin(), m_locks.end(), lock), m_locks.end());
            m_grid->removeChild(cell);
        }
    };
    // Near either end the clamp can hold the window still although the reference has moved.
    if (first == m_first) return;
    // Cells in both the old and the new window stay as they are; only those leaving are dropped
    // and those entering made.
    for (int p = m_first; p <= m_last; ++p) {
        if (p < first || p > last) dropCell(p);
    }
    for (int p = first; p <= last; ++p) {
        if (p < m_first || p > m_last) showPicture(p);
    }
    m_first = first;
    m_last = last;
    dropUnused();
}

// A reference of 0 marks the grid as fresh, and the next scroll event then works out the real one.
void ChoosePic::resetWindow() {
    m_refY = 0;
    m_first = 1;
    m_last = kWindow;
}

// Changes only the mode, the tabs' art and the marker; the caller builds the grid afterwards. One
// picture's works belong to neither tab, so the marker is then parked outside the view.
void ChoosePic::selectTab(int mode) {
    m_mode = mode;
    if (m_picturesTab) m_picturesTab->loadTextureNormal(mode == kPictures ? "choose/tuse_1.png" : "choose/tuse.png");
    if (m_worksTab)
        m_worksTab->loadTextureNormal(mode == kThemeWorks ? "choose/zuopinji_1.png" : "choose/zuopinji.png");
    engine::ui::Button* active = mode == kPictures ? m_picturesTab : mode == kThemeWorks ? m_worksTab : nullptr;
    if (m_marker) m_marker->setPosition(active ? active->getPosition() : engine::Vec2{-100, -100});
}

// Tells senders apart in order: works by name, then back, themes and tabs by tag, and whatever is
// left as a cell's place.
void ChoosePic::touchEventItem(engine::Node* sender) {
    int tag = sender->getTag();
    if (sender->getName() == kWorks) {
        // A work opens itself: its picture number is the id, its slot the variant.
        engine::Director::instance().replaceScene(DrawPicScene::create(m_type, tag % 1000, tag / 1000, 1));
        return;
    }
    if (tag == kBack) {
        colouring::goHome();
        return;
    }
    if (tag >= kFirstTheme && tag <= kFirstTheme + 5) {
        // The old tab's art is put back before m_type changes, because m_type is the index of that
        // tab.
        m_themes[m_type - 1]->loadTextureNormal(kThemeButtons[m_type - 1][0]);
        m_type = tag - kBack;
        engine::KeyValueStore::instance().setInt("choose_pic_type", m_type);
        m_themes[m_type - 1]->loadTextureNormal(kThemeButtons[m_type - 1][1]);
        // One picture's works belong to the theme being left, so the view turns to all works of
        // the new one.
        if (m_mode == kPictureWorks) selectTab(kThemeWorks);
        resetWindow();
        addPicture2(m_mode, m_type, 0);
        return;
    }
    if (tag == kPicturesTab || tag == kWorksTab) {
        selectTab(tag == kPicturesTab ? kPictures : kThemeWorks);
        resetWindow();
        addPicture2(m_mode, m_type, 0);
        return;
    }
    int p = tag - kCellBase;
    // Keeps the place within the order list before it is used as an index.
    if (p < 1 || p >= chooser::kOrderSize) return;
    // A locked cell opens the unlock dialog instead of the picture. Once RemoveLock has taken the
    // sprite away, the same tap goes on to the drawing scene.
    if (sender->getChildByName("lockname")) {
        if (getParent()) getParent()->addChild(CCommentUnlockLayer::create(getLocalZOrder() + 1, "comment2"));
        return;
    }
    // Slot 1 opens the work in progress.
    engine::Director::instance().replaceScene(DrawPicScene::create(m_type, m_order[p], 1, 1));
}

// The window needs no reset here: the scroll handler ignores this mode, and the ways back to the
// pictures go through touchEventItem, which resets it.
void ChoosePic::touchMoreBtnEventItem(int tag) {
    selectTab(kPictureWorks);
    addPicture2(kPictureWorks, m_type, tag);
}

// Deletes nothing itself: the file goes in layerCallBack, which the dialog calls. The dialog is
// added to the parent so that it covers the whole scene.
void ChoosePic::touchRemoveBtnEventItem(int tag) {
    RemoveLayer* confirm = RemoveLayer::create(getLocalZOrder() + 1, tag);
    if (!confirm || !getParent()) return;
    confirm->setCallbackFunc([this](engine::Node* sender, int value) { layerCallBack(sender, value); });
    getParent()->addChild(confirm);
}

// Splits the value into slot and number: 3015 is slot 3 of picture 15. From 10000 up the number
// keeps its ten thousand, so 12015 is slot 2 of picture 10015.
void ChoosePic::layerCallBack(engine::Node*, int value) {
    int slot = value <= 9999 ? value / 1000 : (value - 10000) / 1000;
    int number = value <= 9999 ? value % 1000 : value - 1000 * slot;
    std::string path = writable(PUB_strformat("%d_%d_%d.png", m_type, number, slot));
    // If the file cannot be removed, the grid stays as it is and still shows the work.
    if (!engine::Files::removeFile(path)) return;
    // A later work saved under this path must not appear with the deleted one's image.
    engine::TextureCache::instance().remove(path);
    addPicture2(m_mode, m_type, number);
}

// Only the answer 0 starts a download, and not while another one runs. The cover takes the touches
// meant for the scene below until update removes it by its name.
void ChoosePic::UpdateChoiceCallback(int answer) {
    if (answer == 1) DelTxt();
    if (answer != 0 || !getParent() || g_downloadRunning) return;
    engine::ColorLayer* cover = engine::ColorLayer::create();
    cover->setName("ProcessLayer");
    engine::TouchListener* swallow = engine::TouchListener::create();
    swallow->setSwallowTouches(true);
    // Returning true claims each touch, which the listener then swallows.
    swallow->onTouchBegan = [](engine::Touch*) { return true; };
    cover->addTouchListener(swallow);
    if (engine::Sprite* spinner = engine::Sprite::create("choose/process.png")) {
        spinner->setPosition(360, 760);
        spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.5f, -360)));
        cover->addChild(spinner);
    }
    getParent()->addChild(cover, 10);
    scheduleUpdate();
    startDownload();
}

// Runs every frame and is the one place where a finished download is noticed and the view brought
// up to date.
void ChoosePic::update(float dt) {
    int should = g_ShouldDownCount, real = g_RealDownCount;
    // Equal counts are not enough: with 3 files queued and 3 done, more may still be waiting to be
    // queued, so g_allDownQueued must be set too. Clearing both flags makes this branch run once
    // per download.
    if (g_downloadRunning && g_allDownQueued && real >= should) {
        g_downloadRunning = false;
        g_allDownQueued = false;
        if (getParent()) getParent()->removeChildByName("ProcessLayer");
        int language = tovalin::common::getSystemLanguage();
        tovalin::common::showToast(language == 1 ? "更新完成" : language == 10 ? "更新に成功" : "download  success");
        // Comes before the grid is rebuilt, because addCell decides on locks from this list.
        readLocks();
        m_toastTimer = 0;
        resetWindow();
        // The works of one picture stay those of that picture.
        addPicture2(m_mode, m_type, m_mode == kPictureWorks ? m_worksOf : 0);
        g_ShouldDownCount = 0;
        g_RealDownCount = 0;
    } else if (g_downloadRunning && real < should) {
        m_toastTimer += dt;
        // Asks for patience each time another 8 seconds of downloading have passed.
        if (m_toastTimer > 8.0f) {
            tovalin::common::showToast(ns_common::byLanguage(
                ns_common::languageCode(), "本次更新内容较多，请耐心等待。",
                "今回の更新内容が多いので、落ち着いてお待ちください", "The picture is downloading ,Please be patient"));
            m_toastTimer = 0;
        }
    }
    // Looked up every frame, so the locks go soon after a rating is recorded, without a new grid.
    if (engine::KeyValueStore::instance().getBool("deal_reputation_result", false)) RemoveLock();
}

// Works on plain pointers, so each must belong to a living sprite; buildGrid and the scroll
// handler take out those whose cells go.
void ChoosePic::RemoveLock() {
    for (engine::Sprite* lock : m_locks) lock->removeFromParent();
    m_locks.clear();
}

// Clearing the pointer makes a second call harmless.
void ChoosePic::guideCallBack() {
    if (!m_guide) return;
    m_guide->removeFromParent();
    m_guide = nullptr;
}

bool ChoosePic::needComment() const {
    if (tovalin::common::isLimitComment()) return false;
    return !engine::KeyValueStore::instance().getBool("deal_reputation_result", false);
}

// The interstitial is asked for only when the rating dialog reports that it was not shown.
void ChoosePic::showAD() {
    if (!GameReputationLayer::showReputationDialog(this, 2, 3)) TovalinAd::showInterstitial(1);
}

// Adds one for each of slots 2 and 3 whose file exists, so the result is 0, 1 or 2.
int ChoosePic::productionNum(int type, int number) {
    int count = 0;
    for (int slot : {2, 3}) count += engine::Files::isFile(writable(PUB_strformat("%d_%d_%d.png", type, number, slot)));
    return count;
}

// Calls DelPng for the same numbers, 0 to 6, that addPicture gives to DownLoadPng.
void ChoosePic::onExit() {
    engine::ColorLayer::onExit();
    for (int n = 0; n <= 6; ++n) DelPng(n);
}
