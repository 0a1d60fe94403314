// The star game's scene: the cached scene, the screen from its layout file, the listeners, sound, guide, pause,
// leaving and the gold label.
#include "star/PlayScene.h"

#include <algorithm>

#include "AudioHelpers.h"
#include "BaseHelper.h"
#include "BaseScene.h"
#include "CFileRD.h"
#include "RulesCheck.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "audio/Audio.h"
#include "dialogs/CGuideUI.h"
#include "glue/PubGlue.h"
#include "glue/Stat.h"
#include "input/KeyListener.h"
#include "input/Touch.h"
#include "input/TouchListener.h"
#include "player/MyUserHelper.h"
#include "scene/ClipNode.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "shared/BlockDialog.h"
#include "shared/BlocksConfig.h"
#include "shared/BlocksHome.h"
#include "shared/BlocksText.h"
#include "shared/CFreePause.h"
#include "shared/GameSetMode.h"
#include "shared/NightSky.h"
#include "star/GameItemUI.h"
#include "star/StarSprite.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

// Shared by the scene and its layer; `getInstance` finds the layer in the cached scene by this
// tag.
constexpr int kLayerTag = 3;
constexpr int kMaxShownCoins = 9999999;
constexpr float kDesignWidth = 720;
constexpr float kMapMarginLeft = 0;
constexpr int kBackKeys[] = {engine::kKeyBack, engine::kKeyBackspace};

// Held while cached; let go when the player goes home or the home screen starts a new game. Never destroyed, so
// that no scene is released after the engine has shut down.
engine::Handle<engine::Scene>& cachedScene() {
    static auto* held = new engine::Handle<engine::Scene>();
    return *held;
}

void setCachedScene(engine::Scene* scene) {
    cachedScene() = scene;
}

// A null root gives null, so lookups can be chained, and a widget absent from the layout stays
// null for the caller to test.
template <class T>
T* find(engine::Node* root, const char* name) {
    return root ? engine::ui::LayoutReader::find<T>(root, name) : nullptr;
}

// Moves a node relative to where the layout file put it; a null node is ignored.
void shift(engine::Node* node, float dx, float dy) {
    if (node) node->setPosition(node->getPosition() + engine::Vec2{dx, dy});
}

}  // namespace

float MAP_MARIN_LEFT = kMapMarginLeft;

// The scene is cached last, so while the layer's `init` runs for a new scene, `getInstance` still
// returns null and `getCellPosition` would use its fallback margins instead of this layer's.
engine::Scene* PlayScene::createScene() {
    if (engine::Scene* cached = cachedScene()) return cached;
    CBaseScene* scene = CBaseScene::create();
    scene->setTag(kLayerTag);
    if (PlayScene* layer = create()) {
        layer->setTag(kLayerTag);
        scene->addChild(layer);
    }
    setCachedScene(scene);
    return scene;
}

PlayScene* PlayScene::getInstance() {
    engine::Scene* cached = cachedScene();
    return cached ? dynamic_cast<PlayScene*>(cached->getChildByTag(kLayerTag)) : nullptr;
}

// The board starts 140 units above the offset reported for the ad banner, so the banner's height
// moves the whole grid. `initGameZone` and `getCellPosition` both read this value.
PlayScene::PlayScene() : gridLeft(MAP_MARIN_LEFT), gridBottom(TovalinAd::getAdBannerOffset("blocks_clean") + 140.0f) {}

// The stars belong to the board layer; `cells` only points at them.
PlayScene::~PlayScene() = default;

// With the margin at 0 a cell is 720 / 10 = 72 units wide, and a star, 4 units smaller, is 68. The
// 10 is the column count written out, so it must agree with `boardCols`.
float PlayScene::getCellSize() {
    return (kDesignWidth - 2 * MAP_MARIN_LEFT) / 10;
}
float PlayScene::getStarSize() {
    return getCellSize() - 4;
}

// Gives the centre of a cell. With `gridLeft` 0, column 3 lies at x = 36 + 3 * 72 = 252. When
// `MatrixMoveDir` is 1 the rows are mirrored: row 0 counts as 9 and lies at bottom + 36 + 648.
engine::Vec2 PlayScene::getCellPosition(int col, int row) {
    const float cell = getCellSize();
    PlayScene* scene = getInstance();
    const float left = scene ? scene->gridLeft : MAP_MARIN_LEFT;
    const float bottom = scene ? scene->gridBottom : 140;
    if (MatrixMoveDir == 1) row = 9 - row;
    return {left + cell / 2 + col * cell, bottom + cell / 2 + row * cell};
}

// The order matters: `store`, `round` and the cell list must be ready before `initUI`, because the
// board layer takes its size from `round` and the widgets' callbacks reach the helpers. The state
// stays at set-up here, and the first `onEnter` starts the level.
bool PlayScene::init() {
    if (!Layer::init()) return false;
    store = &engine::KeyValueStore::instance();
    round = StarRound(boardCols, boardRows);
    round.setTargetRule(GAME_SET_MODE_STANDARD.ruleId == 1);
    // One slot for each cell of the board, empty until stars are placed; `starAt` indexes this
    // list with the board's own index.
    moves.cells.assign(static_cast<size_t>(round.board().size()), nullptr);
    saveFile = std::make_unique<CFileRD>((std::string(GAME_SET_MODE_STANDARD.modeName) + ".data").c_str());
    canTouch = true;
    setGameState(kStateSetUp);

    scheduleUpdate();
    auto* touches = engine::TouchListener::create();
    touches->onTouchBegan = [this](engine::Touch* t) { return moves.onTouchBegan(t); };
    addTouchListener(touches);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](int key) { onKeyReleased(key); };
    addKeyListener(keys);

    initUI();
    initBestScore();
    return true;
}

void PlayScene::initUI() {
    initZovAvudUI();
}

// Runs the action when a touch ends on the widget and ignores the other touch events. A null
// widget is skipped, so a layout without that button still loads.
void PlayScene::bindTouchEnded(engine::ui::Widget* widget, std::function<void()> action) {
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([action = std::move(action)](engine::Ref*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) action();
    });
}

// Unlike `bindTouchEnded`, this passes on every touch event, so the handler must test the type
// itself, as `pauseCallback` does.
void PlayScene::bindHandler(engine::ui::Widget* widget, Handler handler) {
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener(
        [this, handler](engine::Ref* sender, engine::ui::TouchEventType type) { (this->*handler)(sender, type); });
}

// The same binding for handlers of `records`, which is a member of this layer; the type of the
// member pointer selects the overload.
void PlayScene::bindHandler(engine::ui::Widget* widget,
                            void (StarRecords::*handler)(engine::Ref*, engine::ui::TouchEventType)) {
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener(
        [this, handler](engine::Ref* sender, engine::ui::TouchEventType type) { (records.*handler)(sender, type); });
}

void PlayScene::pauseCallback(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) pauseGame();
}

// In other states, such as set-up, the tap does nothing, so the player cannot leave from there by
// this button handler or the back key.
void PlayScene::goHomeCallback(engine::Ref*, engine::ui::TouchEventType type) {
    const GameStates state = getGameState();
    if (type == engine::ui::TouchEventType::Ended &&
        (state == kStateWaiting || state == kStatePaused || state == kStateOver))
        goHome();
}

void PlayScene::initZovAvudUI() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    const float w = size.width;

    NightSky::add(this, 1, NightSky::Anchor::Centre, NightSky::Widen::Whole);

    mainLayout = dynamic_cast<engine::ui::Layout*>(engine::ui::LayoutReader::load("MainLayer.json"));
    // Without a layout the screen carries on with an empty one: the lookups below then give null,
    // and the code that uses them tests for that.
    if (!mainLayout) mainLayout = engine::ui::Layout::create();
    // Centres the 720-unit design horizontally: a visible width of 1080 puts the layout at x =
    // 180.
    mainLayout->setPosition(w / 2 - 360, 0);
    addChild(mainLayout, 2);

    Is_OpenSound = BlocksConfig::instance().getSoundState() != 0;
    soundButton = engine::ui::Button::create(Is_OpenSound ? "common/ico_audio_on.png" : "common/ico_audio_off.png");
    soundButton->setPosition(60, 1080);
    // Under the board layer, so that the mask of an item that waits for its star darkens them with the rest.
    mainLayout->addChild(soundButton, 1);
    bindTouchEnded(soundButton, [this] { setSoundCallback(); });
    auto* about = engine::ui::Button::create("main/ico_about.png");
    about->setPosition(155, 1080);
    mainLayout->addChild(about, 1);
    bindTouchEnded(about, [this] { showGuide(); });

    stamp = engine::Sprite::create("str/ico_congratulations_str.png");
    stamp->setPosition(600, 1000);
    mainLayout->addChild(stamp, 10);
    praiseSprite = engine::Sprite::create("str/ico_smart_str.png");
    praiseSprite->setPosition(400, 700);
    mainLayout->addChild(praiseSprite, 10);
    // The three strips have alpha 0, so they show no colour of their own; they are placed here and
    // kept in members for the helpers to use.
    tipBar = engine::ColorLayer::create(engine::Color4B{0, 0, 0, 0}, w, 50);
    tipBar->setPosition(0, 900);
    mainLayout->addChild(tipBar, 10);
    leftLine = engine::ColorLayer::create(engine::Color4B{0, 0, 0, 0}, w, 50);
    leftLine->setPosition(0, 900);
    mainLayout->addChild(leftLine, 10);
    rewardLine = engine::ColorLayer::create(engine::Color4B{0, 0, 0, 0}, w, 50);
    rewardLine->setPosition(0, 840);
    mainLayout->addChild(rewardLine, 10);
    auto* popup = engine::ui::TextAtlas::create("0", "addscore_2.png", 58, 88, '0');
    popup->setVisible(false);
    popup->setCascadeOpacity(true);
    mainLayout->addChild(popup, 10);
    scorePopup = popup;

    pauseButton = find<engine::ui::Button>(mainLayout, "btn_pause");
    bindHandler(pauseButton, &PlayScene::pauseCallback);
    levelLabel = find<engine::ui::TextAtlas>(mainLayout, "level_num");
    if (auto* image = find<engine::ui::ImageView>(mainLayout, "level_str")) image->loadTexture("ico_level_str.png");
    targetLabel = find<engine::ui::TextAtlas>(mainLayout, "target_num");
    if (auto* image = find<engine::ui::ImageView>(mainLayout, "target_str")) {
        image->loadTexture("ico_target_score_str.png");
    }
    scoreLabel = find<engine::ui::TextAtlas>(mainLayout, "current_num");
    if (auto* image = find<engine::ui::ImageView>(mainLayout, "current_str")) {
        image->loadTexture("ico_current_score_str.png");
    }

    // Buttons are looked up inside their own dialog, since both record dialogs have a "btn_close"
    // and a search from the main layout could find the wrong one.
    saveRecordDialog = find<engine::ui::Widget>(mainLayout, "pl_writeRecord");
    if (saveRecordDialog) {
        shareButton = find<engine::ui::Button>(saveRecordDialog, "btn_share");
        bindHandler(shareButton, &StarRecords::toShareCallBack);
        bindHandler(find<engine::ui::Button>(saveRecordDialog, "btn_close"), &StarRecords::closeDialogCallBack);
        shareListPanel = find<engine::ui::Widget>(saveRecordDialog, "pl_shareList");
        bindHandler(find<engine::ui::Button>(saveRecordDialog, "btn_share_qzone"), &StarRecords::shareActionCallBack);
        bindHandler(find<engine::ui::Button>(saveRecordDialog, "btn_share_wechatMoments"),
                    &StarRecords::shareActionCallBack);
        bindHandler(find<engine::ui::Button>(saveRecordDialog, "btn_share_sina"), &StarRecords::shareActionCallBack);
        if (shareListPanel && !PUB_IsShowShare()) shareListPanel->setVisible(false);
    }
    readRecordDialog = find<engine::ui::Widget>(mainLayout, "pl_readRecord");
    if (readRecordDialog) {
        bindHandler(find<engine::ui::Button>(readRecordDialog, "btn_newGame"), &StarRecords::r_newGameCallBack);
        continueButton = find<engine::ui::Button>(readRecordDialog, "btn_continue");
        bindHandler(continueButton, &StarRecords::r_continueCallBack);
        // Closing this dialog runs the same handler as continuing, so there is no separate way to
        // dismiss it.
        bindHandler(find<engine::ui::Button>(readRecordDialog, "btn_close"), &StarRecords::r_continueCallBack);
        readRecordButton = find<engine::ui::Button>(readRecordDialog, "btn_readRrecord");
        bindHandler(readRecordButton, &StarRecords::r_readRecordCallBack);
    }

    levelBanner = find<engine::ui::Widget>(mainLayout, "pl_next");
    if (levelBanner) {
        levelBanner->setVisible(false);
        levelBanner->setAnchorPoint({0, 0});
        // Parked hidden, one design width to the left of the layout; the anchor at (0, 0) makes
        // the position its lower left corner.
        levelBanner->setPosition(-720, 0);
        levelBanner->setLocalZOrder(201);
        bannerLevelLabel = find<engine::ui::TextAtlas>(levelBanner, "next_level_num");
        bannerTargetLabel = find<engine::ui::TextAtlas>(levelBanner, "next_target_num");
        if (auto* image = find<engine::ui::ImageView>(levelBanner, "img_next_level")) {
            image->loadTexture("ico_level_str.png");
        }
        if (auto* image = find<engine::ui::ImageView>(levelBanner, "next_target_str")) {
            image->loadTexture("ico_target_score_str.png");
        }
    }
    shift(find<engine::ui::Widget>(mainLayout, "img_bars"), 0, -12);
    if (auto* bar = find<engine::ui::Widget>(mainLayout, "pl_gameitems")) {
        shift(bar, 20, 0);
        // The order must match the `Item` enum, because the index is what `gameItemCallback`
        // receives: "btn_undo" at 3 is `kUndo`.
        const char* names[5] = {"btn_magiccolor", "btn_lucky", "btn_refresh", "btn_undo", "btn_break"};
        for (int i = 0; i < 5; ++i) {
            itemButtons[i] = find<engine::ui::Button>(bar, names[i]);
            bindTouchEnded(itemButtons[i], [this, i] { items.gameItemCallback(i); });
        }
    }
    hpImage = find<engine::ui::Widget>(mainLayout, "img_destroy");
    hpLabel = find<engine::ui::Text>(mainLayout, "txt_destroy_num");
    if (auto* gold = find<engine::ui::Widget>(mainLayout, "pl_gold")) {
        shift(gold, 15, 0);
        goldLabel = find<engine::ui::TextAtlas>(gold, "gold_num");
    }

    // The record dialogs stand above the board and its stars.
    for (engine::Node* dialog : {readRecordDialog, saveRecordDialog}) {
        if (dialog) dialog->setLocalZOrder(300);
    }
    // Hidden once their buttons are bound; `onEnter` schedules the read dialog later if records
    // are listed.
    records.hiddenReadRecordDialog();
    records.hiddenSaveRecordDialog();
    // Rule 1 plays for a target score, so its panel is shown and the hp picture and number are
    // hidden.
    if (GAME_SET_MODE_STANDARD.ruleId == 1) {
        if (auto* target = find<engine::ui::Widget>(mainLayout, "pl_target")) target->setVisible(true);
        if (hpImage) hpImage->setVisible(false);
        if (hpLabel) hpLabel->setVisible(false);
    }
    // Must come before the colour panel is moved, as this call makes the board layer that becomes
    // the panel's new parent.
    initGameZone();

    colorPanel = find<engine::ui::Widget>(mainLayout, "pl_stars");
    if (colorPanel) {
        // Holds a reference while the panel has no parent; without it, leaving the main layout
        // could release the panel before the board layer takes it.
        engine::Handle<engine::Node> keep(colorPanel);
        colorPanel->removeFromParent(false);
        colorPanel->setVisible(false);
        // Inside the board layer, 200 puts the panel above the mask at 100, so its buttons stay
        // bright and can be tapped while the rest is dark.
        boardLayer->addChild(colorPanel, 200);
        if (auto* tip = find<engine::ui::Text>(colorPanel, "txt_colortip")) tip->setString(Ln_ChangeColor);
        // The position in this list is the colour number given to `colorChangeCallback` and set as
        // the tag, so reordering the names changes which colour a button picks.
        const char* names[5] = {"btn_star_b", "btn_star_g", "btn_star_p", "btn_star_r", "btn_star_y"};
        for (int i = 0; i < 5; ++i) {
            colourButtons[i] = find<engine::ui::Button>(colorPanel, names[i]);
            if (colourButtons[i]) colourButtons[i]->setTag(i);
            bindTouchEnded(colourButtons[i], [this, i] { items.colorChangeCallback(i); });
        }
    }
    itemDialog = GameItemUI::getInstance(this);
}

void PlayScene::initGameZone() {
    gridLeft = MAP_MARIN_LEFT;
    boardLayer = engine::Layer::create();
    boardLayer->setPosition(0, 0);
    mainLayout->addChild(boardLayer, 5);
    const float cell = getCellSize();
    // The hole is 5 units larger than the board on each side: ten cells of 72 plus 10 make 730,
    // and the position below is moved back by 5.
    auto* stencil = engine::ColorLayer::create(engine::Color4B{255, 255, 255, 255}, round.board().cols() * cell + 10,
                                               round.board().rows() * cell + 10);
    stencil->setPosition(gridLeft - 5, gridBottom - 5);
    boardMask = engine::ClipNode::create(stencil);
    // Inverted, the clip draws the dark layer outside the stencil and leaves the board itself
    // clear.
    boardMask->setInverted(true);
    const engine::Size win = tovalin::common::getGameWinSize();
    boardMask->addChild(engine::ColorLayer::create(engine::Color4B{0, 0, 0, 150}, win.width, win.height));
    boardMask->setPosition(0, 0);
    boardMask->setVisible(false);
    boardLayer->addChild(boardMask, 100);
    // While an item waits for its star, every touch goes to the item, ending on a star or nowhere.
    auto* catcher = engine::TouchListener::create();
    catcher->setSwallowTouches(true);
    catcher->onTouchBegan = [this](engine::Touch* t) {
        // The colour buttons above the mask take their own touches.
        if (colorPanel && colorPanel->isVisible() && colorPanel->getParent() &&
            colorPanel->getBoundingBox().contains(colorPanel->getParent()->convertToNodeSpace(t->getLocation()))) {
            return false;
        }
        return items.itemWaiting;
    };
    catcher->onTouchEnded = [this](engine::Touch* t) {
        // The flag is read again because the item may have stopped waiting between the touch's
        // start and its end.
        if (items.itemWaiting) items.chooseStar(moves.getStarByPoint(moves.boardPoint(t->getLocation())));
    };
    boardMask->addTouchListener(catcher);
}

void PlayScene::onEnter() {
    Layer::onEnter();
    Stat_GameStartTime();
    TovalinAd::showBanner(1);
    // Runs only while the state is still set-up. Entering the cached scene again in a later state
    // restarts just the play timer and the banner, and the game goes on as it stood.
    if (getGameState() == kStateSetUp) {
        // The guide is skipped only under rule 1 with a stored best score of at least 1; under
        // another rule it is shown at each set-up.
        showGuideFlag = !(GAME_SET_MODE_STANDARD.ruleId == 1 && store->getInt("starBestScore", 0) >= 1);
        if (showGuideFlag) showGuide();
        const std::string listed = store->getString(standardKey(kSaveProgressFiles), "");
        if (!Is_Continue && continueButton) {
            continueButton->setBright(false);
            continueButton->setEnabled(false);
        }
        if (listed.empty()) records.setEnabledReadRecord(false);
        if (!listed.empty()) {
            // The dialog comes 1.36 seconds after entry when a game is being continued and 2.5
            // seconds after it otherwise. With no records listed it is not scheduled at all.
            scheduleOnce([this](float dt) { isShowReadRecordDialog(dt); }, Is_Continue ? 1.36f : 2.5f, "read-record");
        }
        levels.initGame();
    }
}

void PlayScene::onExit() {
    stop_music();
    Stat_GameStopTime(CurGameSet.nameEn);
    TovalinAd::hideBanner();
    Layer::onExit();
}

// The round advances by `dt` first and returns what happened as events, which `moves` then plays
// on the sprites. The check must follow, since it compares sprites with a round that has already
// moved on. Gold is read afresh each frame, so purchases need no call to update the label.
void PlayScene::update(float dt) {
    refreshGold();
    moves.playEvents(round.step(dt));
    if (rulecheck::enabled()) rulecheck::sprites("star", moves.spriteProblem(), round.describe());
}

int PlayScene::GetShowCoins() {
    // The limits affect only the label: a balance of 12000000 shows as 9999999, and a negative one
    // as 0.
    return std::clamp(ns_common::MyUserHelper::getInstance()->getTotalUserGold(), 0, kMaxShownCoins);
}

void PlayScene::refreshGold() {
    if (goldLabel) goldLabel->setString(std::to_string(GetShowCoins()));
}

engine::Node* PlayScene::getScoreLabel() const {
    return scoreLabel;
}

void PlayScene::playEffect(const char* file) const {
    if (Is_OpenSound) AudioPlaySound(file);
}

void PlayScene::stop_music() {
    AudioStopBgMusic();
}

void PlayScene::pauseGame() {
    // A pause in the middle of a move or an item would let a replay free stars still at work.
    if (getGameState() != kStateWaiting || !canTouch || items.itemWaiting) return;
    // Set before the dialog appears, so that a second pause request is turned away by the test
    // above and `goHomeCallback` accepts the paused state.
    setGameState(kStatePaused);
    CFreePause* pause = CFreePause::create(getLocalZOrder() + 1);
    // The dialog reports the player's choice to `playGameCallBack`, which the cast turns into the
    // general handler type that the dialog expects.
    pause->setCallbackFunc(this, static_cast<BlockDialogHandler>(&PlayScene::playGameCallBack));
    addChild(pause, 100);
}

// Drops the cache's reference, which may be the last one to the scene, so a caller inside the
// layer must hold its own, as `goHome` does.
void PlayScene::clearCache() {
    setCachedScene(nullptr);
}

void PlayScene::goHome() {
    // Leaving the scene and clearing the cache may drop the last references to this layer while
    // its method still runs; the handle keeps it alive until the return.
    engine::Handle<engine::Ref> keep(this);
    goBlocksHome();
    clearCache();
}

// Flips the flag, the picture and the stored setting together, so the next screen starts with the
// same choice. Switching off also stops the music, while switching on starts none.
void PlayScene::setSoundCallback() {
    Is_OpenSound = !Is_OpenSound;
    soundButton->loadTextureNormal(Is_OpenSound ? "common/ico_audio_on.png" : "common/ico_audio_off.png");
    BlocksConfig::instance().setSoundState(Is_OpenSound ? 1 : 0);
    if (!Is_OpenSound) stop_music();
}

void PlayScene::showGuide() {
    // A set `guide` means a page is already open, so a second tap on the button adds no other page
    // over it.
    if (guide) return;
    TovalinAd::hideBanner();
    auto* page = CGuideUI::create(
        "guide_clean", [this] { guideCallBack(); }, "jpg", "");
    if (!page) return;
    guide = page;
    addChild(page, 9999);
}

// Reached from the page's own callback and from the back key. Clearing the pointer lets the guide
// be opened again.
void PlayScene::guideCallBack() {
    TovalinAd::showBanner(1);
    if (guide) guide->removeFromParent();
    guide = nullptr;
}

void PlayScene::onKeyReleased(int key) {
    bool back = false;
    for (int k : kBackKeys) back = back || key == k;
    if (!back) return;
    // An open guide takes the key first, so one press closes the page and leaves the game state
    // alone.
    if (guide) {
        guideCallBack();
        return;
    }
    const GameStates state = getGameState();
    // Back works in two steps: while the game waits for a tap it pauses, and a press in the paused
    // or finished state goes home. Other states ignore the key. Both handlers act only on `Ended`,
    // which is why that type is passed with a null sender.
    if (state == kStateOver || state == kStatePaused) {
        goHomeCallback(nullptr, engine::ui::TouchEventType::Ended);
    } else if (state == kStateWaiting) {
        pauseCallback(nullptr, engine::ui::TouchEventType::Ended);
    }
}
