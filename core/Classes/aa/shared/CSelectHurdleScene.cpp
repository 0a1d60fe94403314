/*
 * Shows the levels of the chosen mode as pages of numbered buttons and starts the one tapped. The
 * scene checks for downloaded level files and installs them before it makes the layer, because the
 * layer reads its level counts from those databases. CreatePageByMode takes the counts and makes
 * empty pages, and CreatePageDelay fills a page when it is first shown. A download finished from
 * this screen goes through the same install and then builds the pages anew.
 */
#include "CSelectHurdleScene.h"

#include <algorithm>
#include <string>

#include "CUserDefaultCfg.h"
#include "LevelDatabase.h"
#include "PubTime.h"
#include "ShooterKit.h"
#include "ShooterNames.h"
#include "ShooterProgress.h"
#include "ShooterScenes.h"
#include "TovalinAd.h"
#include "actions/Animation.h"
#include "actions/AnimationCache.h"
#include "base/Log.h"
#include "dialogs/DialogKit.h"
#include "input/KeyListener.h"
#include "online/CCheckUpdateLevels.h"
#include "online/CUpdateLevels.h"
#include "render/TextureCache.h"
#include "scene/AtlasLabel.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrame.h"
#include "storage/Files.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/PageView.h"

namespace {

// Eight rows of five, the grid that AddBtn lays out. A ninth row would land at y 110, on top of
// the page dots at 100.
constexpr int kPerPage = 40;
// Names the pack asked of the update service and also the folder below the writable folder that
// AA_InitByUpdate reads.
constexpr const char* kPackGame = "aa_update";
constexpr float kUpdateTouchSide = 100;
// The tag's point stops short of the heart's touch square, 50 left of its middle.
constexpr engine::Vec2 kNewLevelsTag{471, 1200};
/// The level-pack service reports a finished download with this code.
constexpr int kDownloaded = 4097;

/// What the screen needs of the set now chosen.
struct ChosenSet {
    // The highest level that may be played, so it includes the one after the last finished.
    int open;
    int count;
    int current;
};

// The level after the last finished one is open too, up to the end of the set. With 500 levels, 0
// finished opens 1, 12 opens 13 and 500 stays at 500; an empty set opens none.
int openOf(int finished, int count) {
    return std::min(finished + 1, count);
}

// Modes 0 and 2 hold several sets, and the global play modes pick among them. An unknown mode
// opens no level.
int openCountOf(int mode) {
    switch (mode) {
        case 0:
            return g_iPlayMode == 0 ? AACalcPassed() : AACalcPassed22();
        case 1:
            return BBCalcPassed();
        case 2:
            if (g_iDDPlayMode == 1) return DD1CalcPassed();
            if (g_iDDPlayMode == 2) return DD2CalcPassed();
            return DDCalcPassed();
        case 3:
            return FFCalcPassed();
        default:
            return 0;
    }
}

ChosenSet chosenSet(int mode) {
    return {openCountOf(mode), ShooterProgress::LevelCount(mode), ShooterProgress::CurrentLevel(mode)};
}

engine::Size pageSize() {
    const engine::Size size = ShooterVisibleSize();
    return {size.width, size.height - 100};
}

// Only state 1 installs files here; the other states are just logged. The layer asks the service
// again, by another call, to decide whether to offer a download.
int AA_CheckUpdate() {
    const int state = ns_common::CCheckUpdateLevels::Instance()->HasDownLoadlevels(kPackGame);
    if (state == 1) {
        ENGINE_LOG("down success");
        AA_InitByUpdate();
    } else if (state == 0) {
        ENGINE_LOG("use local");
    } else if (state == 2) {
        ENGINE_LOG("create update btn");
    }
    return state;
}

}  // namespace

// This is more than a read: the larger of the two stored counts is written back as the finished
// count. With 12 finished and an old count of 30 it stores 30 and returns 31, if the set is that
// long.
int AACalcPassed() {
    CUserDefaultCfg* cfg = CUserDefaultCfg::GetInstance();
    ENGINE_LOG("FinishedCount=%d, OldCount=%d", cfg->GetFinishedCount(), cfg->GetOldFinishedCount());
    const int finished = std::max(cfg->GetFinishedCount(), cfg->GetOldFinishedCount());
    cfg->SetFinishedCount(finished);
    return openOf(finished, CAAHurdle::GetInstance()->count());
}
// This count and the ones below leave the settings as they are.
int AACalcPassed22() {
    return openOf(CUserDefaultCfg::GetInstance()->GetFinishedCount22(), CAAHurdle2::GetInstance()->count());
}
int BBCalcPassed() {
    return openOf(CUserDefaultCfg::GetInstance()->GetBBFinishCount(), CBBHurdle::GetInstance()->count());
}
int DDCalcPassed() {
    return openOf(CUserDefaultCfg::GetInstance()->GetDDFinishCount(), CDDHurdle::GetInstance()->count());
}
int DD1CalcPassed() {
    return openOf(CUserDefaultCfg::GetInstance()->GetDD1FinishCount(), CDDHurdle1::GetInstance()->count());
}
int DD2CalcPassed() {
    return openOf(CUserDefaultCfg::GetInstance()->GetDD2FinishCount(), CDDHurdle2::GetInstance()->count());
}
int FFCalcPassed() {
    return openOf(CUserDefaultCfg::GetInstance()->GetFFFinishCount(), CFFHurdle::GetInstance()->count());
}

// Each file stands alone: one that is absent is passed over without a warning, and one that fails
// to install is logged while the rest still go in. An install reports success with 0.
void AA_InitByUpdate() {
    struct PackFile {
        const char* name;
        int (*install)(const char* source, const char* name);
    };
    // The lambdas capture nothing, so they convert to plain function pointers and fit the table.
    static const PackFile kFiles[] = {
        {"Hurdle.db", [](const char* s, const char* n) { return CAAHurdle::GetInstance()->InitByUpdate(s, n); }},
        {"Hurdle2.db", [](const char* s, const char* n) { return CAAHurdle2::GetInstance()->InitByUpdate(s, n); }},
        {"ddHurdle.db", [](const char* s, const char* n) { return CDDHurdle::GetInstance()->InitByUpdate(s, n); }},
        {"dd1Hurdle.db", [](const char* s, const char* n) { return CDDHurdle1::GetInstance()->InitByUpdate(s, n); }},
        {"dd2Hurdle.db", [](const char* s, const char* n) { return CDDHurdle2::GetInstance()->InitByUpdate(s, n); }},
        {"ffHurdle.db", [](const char* s, const char* n) { return CFFHurdle::GetInstance()->InitByUpdate(s, n); }},
        {"bbHurdle.db", [](const char* s, const char* n) { return CBBHurdle::GetInstance()->InitByUpdate(s, n); }},
    };
    const std::string folder = engine::Files::instance().writableFolder() + kPackGame + "/";
    for (const PackFile& file : kFiles) {
        const std::string source = folder + file.name;
        if (engine::Files::isFile(source) && file.install(source.c_str(), file.name) != 0) {
            ENGINE_WARN("level pack file %s was not installed", file.name);
        }
    }
}

// Pictures are numbered from 1: dir "a", prefix "b" and count 2 load a/b_1.png and a/b_2.png. The
// name alone is the cache key, so a second call with the same name returns at once, even with
// other pictures or another delay.
void LoadAnimation(const char* dir, const char* prefix, int count, const char* name, float delay) {
    engine::AnimationCache& cache = engine::AnimationCache::instance();
    if (cache.get(name)) return;
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 1; i <= count; ++i) {
        const std::string path = std::string(dir) + "/" + prefix + "_" + std::to_string(i) + ".png";
        engine::Texture* texture = engine::TextureCache::instance().addImage(path);
        // A picture that does not load is left out and the frames after it close up.
        if (!texture) continue;
        const engine::Size size = texture->getContentSize();
        frames.push_back(engine::SpriteFrame::create(texture, {0, 0, size.width, size.height}));
    }
    // Nothing is cached when no picture loaded, so a later call tries again.
    if (frames.empty()) return;
    engine::Animation* animation = engine::Animation::create(frames, delay);
    animation->setRestoreOriginalFrame(true);
    cache.add(name, animation);
}

bool CSelectHurdleLayer::init(int) {
    if (!Layer::init()) return false;
    TovalinAd::hideBanner();
    // Has to be set before CreatePageByMode, which chooses the level set by it.
    m_mode = CUserDefaultCfg::GetInstance()->GetMode();
    const engine::Size size = ShooterVisibleSize();
    auto* background = engine::Sprite::create("All/GameBg.png");
    background->setPosition(size.width / 2, size.height / 2);
    background->setFullScreenDrawing(true);
    addChild(background, 0);
    // Made at the origin and moved below, since its place depends on its own size: it keeps 25
    // clear of the left and top edges.
    auto* back = AddShooterButton(this, "SelectHurdle/AABack_N.png", "", {0, 0}, 0, 1, [](int) { GoShooterHome(); });
    if (back) {
        const engine::Size box = back->getContentSize();
        back->setPosition(box.width / 2 + 25, size.height - box.height / 2 - 25);
    }
    CreatePageByMode();

    // 1 opens the update dialog at once, 2 leaves it to a tap on the heart or the tag, and other
    // answers add nothing. The pages are already built by then, so the levels are there behind the
    // dialog.
    const int pack = ns_common::CCheckUpdateLevels::Instance()->CheckHasNewLevels(kPackGame, "1.0");
    if (pack == 1) {
        TouchEventUpdateBtn();
    } else if (pack == 2) {
        ENGINE_LOG("showed");
        // The heart is drawn 76 by 68, smaller than a fingertip: the button takes taps over a square of 100.
        ns_common::addRoomyButton(
            this, "Alive/Xin.png", {620, 1200}, 0, 9, [this](int) { TouchEventUpdateBtn(); }, kUpdateTouchSide);
        // A heart alone does not say that levels wait: the tag beside it does, and a tap on it offers them too.
        ns_common::addRoomyButton(this, "SelectHurdle/NewLevels.png", kNewLevelsTag, 0, 9,
                                  [this](int) { TouchEventUpdateBtn(); });
    } else {
        ENGINE_LOG("no update");
    }
    return true;
}

void CSelectHurdleLayer::TouchEventUpdateBtn() {
    ns_common::CUpdateLevels::create(10, this, kPackGame, this, &CSelectHurdleLayer::DownCb);
}

// A null result or another code leaves the pages as they were. After a download the install has to
// come first, because CreatePageByMode reads the level counts from the databases.
void CSelectHurdleLayer::DownCb(engine::Node*, int* result) {
    if (result && *result == kDownloaded) {
        ENGINE_LOG("suceess");
        AA_InitByUpdate();
        CreatePageByMode();
    } else {
        ENGINE_LOG("failed");
    }
}

// Runs on page view events. The light dot moves onto the dark dot named after the page shown, and
// the page gets its buttons if it has none yet. With a single page there are no dots and
// m_lightDot is null.
void CSelectHurdleLayer::TouchEventPageview() {
    const int shown = m_pages->getCurrentPageIndex();
    if (m_lightDot) {
        if (engine::Node* dot = getChildByName("DarkDot_" + std::to_string(shown))) {
            m_lightDot->setPosition(dot->getPosition());
        }
    }
    CreatePageDelay(shown);
}

// Also serves as a rebuild: the old page view goes with its buttons, and the counts are read
// afresh. The pages start empty, because making every button of a long set at once would be slow
// to open.
void CSelectHurdleLayer::CreatePageByMode() {
    if (m_pages) m_pages->removeFromParent();
    m_pages = engine::ui::PageView::create();
    m_pages->setAnchorPoint({0, 0});
    m_pages->setPosition(0, 0);
    m_pages->setContentSize(pageSize());
    addChild(m_pages, 1);
    const ChosenSet set = chosenSet(m_mode);
    m_open = set.open;
    m_count = set.count;
    m_current = set.current;
    // Rounds up, so 81 levels take 3 pages. An empty set still gets one page, which keeps the
    // clamp below valid.
    const int pages = std::max(1, (m_count + kPerPage - 1) / kPerPage);
    for (int p = 0; p < pages; ++p) {
        auto* page = engine::ui::Layout::create();
        page->setContentSize(pageSize());
        // AddBtn works out its level numbers from this tag.
        page->setTag(p);
        m_pages->addPage(page);
    }
    // A current level beyond the last page starts on the last page.
    const int start = std::clamp((m_current - 1) / kPerPage, 0, pages - 1);
    // The first page is filled directly, without waiting for a page event. If an event follows for
    // the same page, CreatePageDelay finds the buttons there and adds none.
    CreatePageDelay(start);
    m_pages->addEventListener([this](engine::Ref*, engine::ui::PageViewEventType) { TouchEventPageview(); });
    if (!m_dotsBuilt) AddDots(pages, start);
    m_pages->setCurrentPageIndex(start);
}

void CSelectHurdleLayer::CreatePageDelay(int p) {
    const int started = PUB_GetTickCount();
    engine::ui::Layout* page = m_pages->getPage(p);
    // Having no children marks a page as not yet filled, so coming back to a page does not double
    // its buttons.
    if (page && page->getChildrenCount() == 0) {
        // With 95 levels and 50 open, page 1 gets 40 levels, 10 open and 30 closed, and page 2
        // gets 15 levels, all closed. The lower bound of 0 stops a page past the open levels from
        // getting a negative number.
        const int levels = std::clamp(m_count - kPerPage * p, 0, kPerPage);
        const int open = std::clamp(m_open - kPerPage * p, 0, levels);
        AddBtn(page, open, levels - open);
    }
    ENGINE_LOG("%d", PUB_GetTickCount() - started);
}

void CSelectHurdleLayer::AddBtn(engine::ui::Layout* page, int open, int closed) {
    const engine::Size size = ShooterVisibleSize();
    const int p = page->getTag();
    for (int k = 0; k < open + closed; ++k) {
        // Levels count from 1 while pages and k count from 0: the first button of page 1 is level
        // 41.
        const int level = p * kPerPage + 1 + k;
        // Five columns 120 apart span 590 with buttons 110 wide. On a screen 720 wide their
        // middles run from 120 to 600. Rows fill from the top: k 0 to 4 lie at y 1070, k 35 to 39
        // at 230.
        const engine::Vec2 at{(size.width - 590) / 2 + 55 + 120.0f * (k % 5), 230 + 120.0f * (7 - k / 5)};
        const bool isOpen = k < open;
        // Mode 1 never marks a current level; its open levels all look alike.
        const bool current = level == m_current && m_mode != 1;
        const char* picture =
            !isOpen ? "SelectHurdle/UnPassed.png" : (current ? "SelectHurdle/CurBox.png" : "SelectHurdle/Passed.png");
        engine::Node* button = nullptr;
        // An open level is a button whose tag is its level number, which TouchEventBtn receives. A
        // closed one is a plain sprite, so a tap on it starts nothing.
        if (isOpen) {
            button = AddShooterButton(page, picture, "", at, level, 0, [this](int tag) { TouchEventBtn(tag); });
        } else {
            auto* sprite = engine::Sprite::create(picture);
            sprite->setPosition(at);
            sprite->setTag(level);
            page->addChild(sprite);
            button = sprite;
        }
        // The two digit pictures have different cell sizes, 26 by 35 and 24 by 32, so picture and
        // size must change together.
        auto* number = isOpen
                           ? engine::AtlasLabel::create(std::to_string(level), "All/PassedNumbers.png", 26, 35, '0')
                           : engine::AtlasLabel::create(std::to_string(level), "All/UnPassedNumbers.png", 24, 32, '0');
        number->setAnchorPoint({0.5f, 0.5f});
        const engine::Size box = button->getContentSize();
        number->setPosition(box.width / 2, box.height / 2);
        button->addChild(number, 1);
    }
}

void CSelectHurdleLayer::AddDots(int pages, int shown) {
    // Set before the early return, so a single page counts as done as well.
    m_dotsBuilt = true;
    if (pages < 2) return;
    // The division is between integers: 3 pages start 40 left of the middle. The step is a dot's
    // width plus 30, so dots 10 wide then stand at -40, 0 and 40.
    const float x0 = ShooterVisibleSize().width / 2 - 40.0f * (pages / 2);
    float x = x0;
    for (int p = 0; p < pages; ++p) {
        auto* dot = engine::Sprite::create("SelectHurdle/DarkDot.png");
        dot->setPosition(x, 100);
        // TouchEventPageview finds the dot by this name, so both must build it the same way.
        dot->setName("DarkDot_" + std::to_string(p));
        addChild(dot, 2);
        if (p == shown) {
            m_lightDot = engine::Sprite::create("SelectHurdle/LightDot.png");
            m_lightDot->setName("LightDot");
            m_lightDot->setPosition(x, 100);
            addChild(m_lightDot, 3);
        }
        x += dot->getContentSize().width + 30;
    }
}

void CSelectHurdleLayer::TouchEventBtn(int level) {
    // Levels run from 1 to m_open, as read when the pages were last built.
    if (m_mode < 0 || m_mode > 3 || level < 1 || level > m_open) return;
    // Stored before the scene changes, since GoShooterGame is given no level.
    ShooterProgress::SetCurrentLevel(m_mode, level);
    GoShooterGame();
}

bool CSelectHurdleScene::init() {
    if (!CBaseScene::init()) return false;
    // Must come before the layer is made: the layer counts its levels while it is being built.
    const int state = AA_CheckUpdate();
    m_layer = CSelectHurdleLayer::create(state);
    if (!m_layer) return false;
    addChild(m_layer);
    auto* keys = engine::KeyListener::create();
    // The listener owns this callback, so it captures itself as a raw pointer; a counted handle
    // would make it keep itself alive.
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    return true;
}

// Leaves for the same place as the back button on the screen.
void CSelectHurdleScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode == engine::kKeyBack || keyCode == engine::kKeyBackspace) GoShooterHome();
}
