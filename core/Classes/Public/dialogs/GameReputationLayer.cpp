/*
 * Asks the user to comment on the app, at a limited rate. showReputationDialog counts the request,
 * weighs the stored counters and, if a prompt is due, creates the layer, adds it to the parent and
 * writes the counters back. Creation runs init, which picks one of four looks by the files that
 * exist. Their buttons lead to confirmCallback, which opens the comment function and closes, or to
 * cancelCallback, which just closes. The static counters mirror the key-value store.
 */
#include "dialogs/GameReputationLayer.h"

#include "BaseHelper.h"
#include "PubTime.h"
#include "dialogs/DialogKit.h"
#include "glue/PubGlue.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "ui/LayoutReader.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

// The -1 values last until the first loadCounters, which puts the stored values, or 0, in their
// place.
int GameReputationLayer::m_ReputationReqTimes = -1;
int GameReputationLayer::m_ReputationShowTimes = -1;
int GameReputationLayer::m_ReputationShowTime = -1;

namespace {

constexpr int kDaySeconds = 86400;

engine::KeyValueStore& store() {
    return engine::KeyValueStore::instance();
}

// Read from the store on every request: the store is what persists, and it may have been opened on another file
// (or changed by the host) since the last request.
void loadCounters() {
    GameReputationLayer::m_ReputationReqTimes = store().getInt("reputation_req_times", 0);
    GameReputationLayer::m_ReputationShowTimes = store().getInt("reputation_times", 0);
    GameReputationLayer::m_ReputationShowTime = store().getInt("reputation_time", 0);
}

bool exists(const std::string& path) {
    return engine::Files::instance().exists(path);
}

}  // namespace

// A call counts as a request even when nothing is shown. With minRequests 3 and a count of 0, the
// first two calls return false and the third may show the prompt, after which the count starts
// again from 0.
bool GameReputationLayer::showReputationDialog(engine::Node* parent, int minRequests, int maxShows) {
    checkReputationConfig();
    loadCounters();
    store().setInt("reputation_req_times", ++m_ReputationReqTimes);
    // Policy 0 turns the prompt off; policy 1 waives the one-day spacing when g_IsGoogleApp is
    // false.
    int policy = s_ReputationConfig;
    int now = static_cast<int>(PUB_GetCurrentTime());
    bool spacingWaived = policy == 1 && !g_IsGoogleApp;
    // More than a day must have passed: at exactly 86400 seconds it is still too early. A store
    // without a time gives 0, so the first show passes this test.
    bool due = policy != 0 && m_ReputationReqTimes >= minRequests && tovalin::common::getCommentCount() == 0 &&
               m_ReputationShowTimes < maxShows && (now - m_ReputationShowTime > kDaySeconds || spacingWaived);
    // Leaving here keeps the raised request count, so a prompt that was due but had no parent can
    // still come at the next request.
    if (!due || !parent) return false;
    GameReputationLayer* prompt = create();
    if (!prompt) return false;
    prompt->setPosition(0, 0);
    parent->addChild(prompt, 999);
    // Written after the layer is in place, so that a failed create uses up neither a show nor the
    // day.
    m_ReputationShowTime = now;
    store().setInt("reputation_time", now);
    // Each show counts, so that the callers' most shows hold.
    store().setInt("reputation_times", ++m_ReputationShowTimes);
    m_ReputationReqTimes = 0;
    store().setInt("reputation_req_times", 0);
    return true;
}

bool GameReputationLayer::init() {
    if (!engine::ColorLayer::init(engine::Color4B{0, 0, 0, 192})) return false;
    ns_common::makeModal(this);
    // Chooses the alternative pictures. Through showReputationDialog the comment count is 0, so
    // there the choice rests on policy 1.
    bool second = tovalin::common::getCommentCount() >= 1 || s_ReputationConfig == 1;
    // The order is the priority: the first set of files found wins, and initView is the fallback
    // when none of the three is there.
    if (exists("gameover_comment/yes.png")) {
        initOverComment(second);
    } else if (exists("reputation/GameReputationLayer.json")) {
        initUIView(second);
    } else if (exists("reputation/zh/pass_barrier_reputation_yes.png")) {
        initNewView(second);
    } else {
        initView(second);
    }
    return true;
}

void GameReputationLayer::confirmCallback(engine::Ref*, engine::ui::TouchEventType) {
    // Holds a reference during the call, since the removal may drop the last other one while this
    // method is still running.
    engine::Handle<GameReputationLayer> keep(this);
    tovalin::common::showComment();
    removeFromParent(true);
}

void GameReputationLayer::cancelCallback(engine::Ref*, engine::ui::TouchEventType) {
    removeFromParent(true);
}

void GameReputationLayer::addButtons(engine::Node* picture, const std::string& yes, const std::string& no) {
    auto handler = [this](int tag) {
        if (tag == 1) {
            confirmCallback(this, engine::ui::TouchEventType::Ended);
        } else {
            cancelCallback(this, engine::ui::TouchEventType::Ended);
        }
    };
    auto* yesButton = ns_common::addButton(this, yes, {}, 1, 2, handler);
    auto* noButton = ns_common::addButton(this, no, {}, 2, 2, handler);
    // The buttons are made at the origin and get their place here, so picture must already be
    // positioned. Picture and buttons are children of this layer, as placeUnder needs a common
    // parent.
    if (picture) ns_common::placeUnder(picture, yesButton, noButton);
}

void GameReputationLayer::initOverComment(bool second) {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    engine::Sprite* picture = engine::Sprite::create(second ? "gameover_comment/bg2.png" : "gameover_comment/bg.png");
    if (picture) {
        // Raised by 48 from the middle; the buttons are placed from the picture and move up with
        // it.
        picture->setPosition(visible.width / 2, visible.height / 2 + 48);
        addChild(picture, 1);
    }
    addButtons(picture, "gameover_comment/yes.png", "gameover_comment/no.png");
}

void GameReputationLayer::initUIView(bool second) {
    std::string file = engine::Files::instance().fullPath("reputation/GameReputationLayer.json");
    // Keeps the slash, so that the language folders can be appended directly: a folder ending in
    // reputation/ becomes one ending in reputation/zh/.
    std::string folder = file.substr(0, file.rfind('/') + 1);
    int language = ns_common::languageCode();
    std::vector<std::string> languages = {"en/"};
    if (language == 1) languages = {"zh/"};
    if (language == 2) languages = {"ft/", "zh/"};
    if (language == 3) languages = {"ja/", "en/"};
    // The paths go in before the layout is loaded, so that the load can find the pictures of the
    // chosen language.
    engine::Files::instance().addSearchPath(folder);
    for (const std::string& word : languages) engine::Files::instance().addSearchPath(folder + word);
    engine::ui::Widget* layout = engine::ui::LayoutReader::load(second ? "reputation/GameReputationLayer_No.json"
                                                                       : "reputation/GameReputationLayer.json");
    if (!layout) return;
    layout->setFullScreenDrawing(true);
    layout->setPosition(0, 0);
    addChild(layout);
    // A name the layout lacks is skipped. Touch is switched on in code, so it does not hinge on
    // the layout file's setting.
    auto bind = [this, layout](const char* name, bool confirm) {
        auto* widget = engine::ui::LayoutReader::findByName(layout, name);
        if (!widget) return;
        widget->setTouchEnabled(true);
        widget->addTouchEventListener([this, confirm](engine::Ref*, engine::ui::TouchEventType type) {
            if (type != engine::ui::TouchEventType::Ended) return;
            if (confirm) {
                confirmCallback(this, type);
            } else {
                cancelCallback(this, type);
            }
        });
    };
    bind("img_confirm", true);
    bind("img_cancel", false);
}

void GameReputationLayer::initNewView(bool second) {
    int language = ns_common::languageCode();
    std::string folder = "en";
    if (language == 1) folder = "zh";
    // The background picture stands for the whole folder: without it language 2 falls back to zh,
    // and language 3 to en.
    if (language == 2) folder = exists("reputation/ft/pass_barrier_reputation_bg.png") ? "ft" : "zh";
    if (language == 3) folder = exists("reputation/ja/pass_barrier_reputation_bg.png") ? "ja" : "en";
    std::string base = "reputation/" + folder + "/";
    engine::Size visible = engine::Director::instance().getVisibleSize();
    engine::Sprite* picture =
        engine::Sprite::create(base + (second ? "pass_barrier_reputation_bg2.png" : "pass_barrier_reputation_bg.png"));
    if (picture) {
        picture->setPosition(visible.width / 2, visible.height / 2);
        addChild(picture, 1);
    }
    addButtons(picture, base + "pass_barrier_reputation_yes.png", base + "pass_barrier_reputation_no.png");
}

void GameReputationLayer::initView(bool second) {
    int language = ns_common::languageCode();
    std::string suffix = "_en";
    if (language == 1) suffix = "_zh";
    if (language == 2) suffix = exists("reputation/pass_barrier_reputation_bg_ft.png") ? "_ft" : "_zh";
    if (language == 3) suffix = exists("reputation/pass_barrier_reputation_bg_ja.png") ? "_ja" : "_en";
    // makeModal has already set an opacity of 192; it is cleared here so that the two shades do
    // not add up and the child layer's 160 alone darkens the screen. The touch listener stays on
    // this layer.
    setOpacity(0);
    addChild(engine::ColorLayer::create(engine::Color4B{10, 10, 10, 160}), -1);
    engine::Size visible = engine::Director::instance().getVisibleSize();
    engine::Vec2 origin = engine::Director::instance().getVisibleOrigin();
    if (engine::Sprite* background =
            engine::Sprite::create("reputation/pass_barrier_reputation_bg" + suffix + ".png")) {
        background->setPosition(visible.width / 2, visible.height / 2);
        addChild(background);
    }
    // With second set and language 1 this gives reputation/pass_barrier_reputation_yes2_zh.png;
    // the no button has one picture for both cases.
    std::string yes = std::string("reputation/pass_barrier_reputation_yes") + (second ? "2" : "") + suffix + ".png";
    std::string no = "reputation/pass_barrier_reputation_no" + suffix + ".png";
    auto* noItem = engine::ui::MenuItemImage::create(
        no, no, [this](engine::Ref*) { cancelCallback(this, engine::ui::TouchEventType::Ended); });
    auto* yesItem = engine::ui::MenuItemImage::create(
        yes, yes, [this](engine::Ref*) { confirmCallback(this, engine::ui::TouchEventType::Ended); });
    // An item whose picture failed is left out, so the menu gets no null entries.
    std::vector<engine::ui::MenuItem*> items;
    if (noItem) {
        noItem->setPosition(visible.width / 2, visible.height / 2 + origin.y - 36);
        items.push_back(noItem);
    }
    if (yesItem) {
        // With a visible height of 640 and an origin y of 0, yes stands at 184, 100 below no at
        // 284.
        yesItem->setPosition(visible.width / 2, visible.height / 2 + origin.y - 136);
        items.push_back(yesItem);
    }
    engine::ui::Menu* menu = engine::ui::Menu::create(items);
    menu->setPosition(0, 0);
    addChild(menu, 1);
}
