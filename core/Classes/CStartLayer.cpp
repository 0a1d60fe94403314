/*
 * Builds the home screen and turns its button taps into game starts. Each button carries a tag,
 * and all of them lead into one tag switch, which checks the matching entry in the shared game
 * entries before using it, since an area that has not joined leaves its entries empty. The same
 * check decides at build time which game buttons show. Most games take the place of the running
 * scene; the variant chooser and the settings layer are laid over it as siblings of this layer.
 * The bottom row is built by a scheduled call and not during the first build.
 */
#include "CStartLayer.h"

#include "BaseHelper.h"
#include "CStartScene.h"
#include "GameEntries.h"
#include "PubTime.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "dialogs/CCommentUnlockLayer.h"
#include "dialogs/DialogKit.h"
#include "dialogs/TouchHandlers.h"
#include "glue/PubGlue.h"
#include "glue/Stat.h"
#include "online/PrivacyPolicy.h"
#include "online/PromotionButtons.h"
#include "player/MyUserHelper.h"
#include "rewards/ShareRewards.h"
#include "scene/Director.h"
#include "scene/FadeTransition.h"
#include "scene/Sprite.h"
#include "storage/KeyValueStore.h"

using ns_common::BlockGame;
using ns_common::gameEntries;

namespace {

struct GameButton {
    const char* picture;
    int tag;
};

// The order here is the order on screen, from the top down. A new row also needs a case in
// touchEventItem, and one in gameAvailable if its area can be absent.
constexpr GameButton kGameButtons[] = {
    {"draw_start/start.png", CStartLayer::kColouring}, {"draw_start/drag.png", CStartLayer::kFreeGame},
    {"draw_start/hex.png", CStartLayer::kHexGame},     {"draw_start/clean.png", CStartLayer::kStarGame},
    {"draw_start/aa.png", CStartLayer::kBallGames},
};

constexpr const char* kBackground = "draw_start/bg.png";
constexpr const char* kShareButton = "draw_start/share.png";
constexpr const char* kFeedbackButton = "draw_start/feedback.png";
constexpr const char* kSettingsButton = "draw_start/set.png";
constexpr const char* kVideoButton = "draw_start/ico_video.png";
// The privacy-policy button's own picture, which the screen leaves to it.
constexpr const char* kPrivacyButton = "privacy_policy.png";

// Row i stands at 860 - 140 * i, so the five rows lie at 860, 720, 580, 440 and 300.
constexpr float kColumnTop = 860;
constexpr float kColumnStep = 140;
constexpr float kBlockFadeSeconds = 1;

// Whether the area behind a game button has joined the shell.
bool gameAvailable(int tag) {
    // Free and hexagon need both the mode switch and the scene maker, because startBlockGame calls
    // the two without testing them. Tags with no case here, the colouring book among them, count
    // as available.
    const auto& entries = gameEntries();
    switch (tag) {
        case CStartLayer::kFreeGame:
        case CStartLayer::kHexGame:
            return entries.useBlockMode && entries.createBlockScene;
        // The star game cannot start without its saved-game choice.
        case CStartLayer::kStarGame:
            return entries.useBlockMode && entries.createBlockScene && entries.setStarContinue;
        case CStartLayer::kBallGames:
            return entries.createVariantChooser != nullptr;
        default:
            return true;
    }
}

// Callers must have checked gameAvailable first. The mode is chosen before the scene is made, so
// that the scene is created with its game already set. If no scene comes back, the home screen
// stays in place. The fade colour matters only when `fade` is true.
void startBlockGame(BlockGame game, bool fade, engine::Color3B fadeColour) {
    auto& entries = gameEntries();
    Stat_resetAll();
    engine::Director::instance().setFrameInterval(1.0 / 60);
    entries.useBlockMode(game);
    engine::Scene* scene = entries.createBlockScene(game);
    if (!scene) return;
    engine::Director::instance().replaceScene(
        fade ? engine::FadeTransition::create(kBlockFadeSeconds, scene, fadeColour) : scene);
}

}  // namespace

// GameApp has these decoded before the screen exists. Game rows come along from the table by
// themselves, but a picture added to initUI or MoreExciting by any other way must be listed here
// too, or it is not decoded ahead.
std::vector<std::string> CStartLayer::pictures() {
    std::vector<std::string> names = {kBackground,     kShareButton, kFeedbackButton,
                                      kSettingsButton, kVideoButton, kPrivacyButton};
    for (const GameButton& row : kGameButtons) names.emplace_back(row.picture);
    return names;
}

// The unsigned difference stays right across a wrap of the 32-bit count: with last = 4294967000,
// now = 500 gives 796 and is refused, while now = 704 gives exactly 1000 and is accepted.
bool CStartLayer::colouringTapAccepted(unsigned last, unsigned now) {
    return last == 0 || now - last >= kColouringGuardMs;
}

bool CStartLayer::init(int zOrder) {
    if (!engine::ColorLayer::init(engine::Color4B{255, 255, 255, 255})) return false;
    setFullScreenDrawing(true);
    setLocalZOrder(zOrder);
    setName("DrawStart");
    initUI();
    m_nLastColouringTap = 0;
    auto& store = engine::KeyValueStore::instance();
    // While the stored guide value is 0 the guide icon is loaded; with any other value the picture
    // client starts instead. The two never both run from here, and a missing icon entry does not
    // fall through to the client.
    if (store.getInt("vusk_gudie", 0) == 0) {
        if (gameEntries().loadColouringGuideIcon) gameEntries().loadColouringGuideIcon();
    } else if (gameEntries().startPictureClient) {
        gameEntries().startPictureClient();
    }
    ns_common::listenTouches(this);
    return true;
}

void CStartLayer::initUI() {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
        background->setPosition(visible.width / 2, visible.height / 2);
        background->setFullScreenDrawing(true);
        addChild(background, 1);
    }
    auto& store = engine::KeyValueStore::instance();
    if (store.getBool("deal_reputation_result", false) || ns_common::MyUserHelper::getInstance()->isLimitReputation()) {
        m_nHexGateOpen = 1;
    }

    bool showGames = PUB_ShowMoreHiddenGame();
    int shownGames = 0;
    // The place depends on the row index alone, so a hidden button leaves its gap and the others
    // do not move up.
    for (int i = 0; i < static_cast<int>(std::size(kGameButtons)); ++i) {
        const GameButton& row = kGameButtons[i];
        auto* button = ns_common::addButton(this, row.picture, {visible.width / 2, kColumnTop - kColumnStep * i},
                                            row.tag, 2, [this](int tag) { touchEventItem(tag); });
        // The colouring book is never hidden and is left out of the count, so a count of zero
        // means that it stands alone. A button that could not be made is skipped as well.
        if (!button || row.tag == kColouring) continue;
        bool shown = showGames && gameAvailable(row.tag);
        button->setVisible(shown);
        shownGames += shown ? 1 : 0;
    }
    // Alone, the colouring book stands in the middle of the screen.
    if (shownGames == 0) {
        // Overrides the top position that the loop above has just given it, so this must come
        // after the loop.
        if (engine::Node* colouring = buttonOf(kColouring))
            colouring->setPosition(visible.width / 2, visible.height / 2);
    }

    auto* player = ns_common::MyUserHelper::getInstance();
    // A value of 1 here wins over the removal settings, which are then not looked at. Otherwise
    // the three are independent, and a player may have several of them at once.
    if (player->getShowADS() == 1) {
        TovalinAd::setRestoreAds();
    } else {
        if (player->getRemoveADS() == 1) TovalinAd::setRemoveAds();
        if (player->getRemoveBanner() == 1) TovalinAd::setHideBanner();
        if (player->getRemoveIntercept() == 1) TovalinAd::setHideIntercept();
    }
    scheduleOnce([this](float dt) { MoreExciting(dt); }, 0, "MoreExciting");
    ns_common::ComCreatePrivacyPolicy(this, "", kPrivacyPosition, 10);
    TovalinAd::createVideoPalyBtn(this, kVideoButton, {100, 850}, 10, VIDEO_FLAG_REWARD, coinVideoCallback);
}

// Tests the type as well as the tag, so that a child of another kind with the same number is not
// taken for the button. Returns the first match, or null, which the caller has to check.
engine::Node* CStartLayer::buttonOf(int tag) const {
    for (engine::Node* child : const_cast<CStartLayer*>(this)->getChildren()) {
        if (child->getTag() == tag && dynamic_cast<engine::ui::Button*>(child)) return child;
    }
    return nullptr;
}

// Resets the row's state before counting, so the count covers only the buttons asked for in this
// run. Each button has a fixed x, and an absent one leaves a gap. The count also sets the z order:
// with all three present they get 3, 4 and 5.
void CStartLayer::MoreExciting(float) {
    m_nBottomButtons = 0;
    m_nSlideState = 0;
    m_nSlideMoving = 0;
    auto handler = [this](int tag) { touchEventItem(tag); };
    if (PUB_IsShowShare()) {
        ns_common::addButton(this, kShareButton, {144, 100}, kShare, 2 + ++m_nBottomButtons, handler);
    }
    if (PUB_IsShowFeedBack()) {
        ns_common::addButton(this, kFeedbackButton, {288, 100}, kFeedback, 2 + ++m_nBottomButtons, handler);
    }
    // The settings layer is the colouring book's; without it the button would do nothing.
    if (gameEntries().createSettingLayer) {
        ns_common::addButton(this, kSettingsButton, {432, 100}, kSettings, 2 + ++m_nBottomButtons, handler);
    }
}

void CStartLayer::touchEventItem(int tag) {
    auto& entries = gameEntries();
    // Sounds for every tag, even when the case below then refuses the tap.
    if (entries.playClick) entries.playClick();
    auto& director = engine::Director::instance();
    switch (tag) {
        case kShare:
            shareApp(-1);
            break;
        case kFeedback:
            tovalin::common::showFeedback();
            break;
        case kMoreApps:
            if (entries.createMoreExcitingScene) {
                // Pushed and not replaced, so the home scene stays on the stack beneath it.
                if (engine::Scene* scene = entries.createMoreExcitingScene()) director.pushScene(scene);
            }
            break;
        case kSlide:
            slide();
            break;
        case kSettings:
            if (entries.createSettingLayer && getParent()) {
                if (engine::Node* settings = entries.createSettingLayer()) {
                    // CStartScene finds the layer by this name when back is pressed, and it looks
                    // among its own children. The layer therefore has to be added to the parent
                    // and not to this layer.
                    settings->setName(kSettingLayerName);
                    getParent()->addChild(settings, 2);
                }
            }
            break;
        case kColouring: {
            unsigned now = static_cast<unsigned>(PUB_GetTickCount());
            // A refused tap leaves the stored time alone, so the guard runs from the last accepted
            // tap and repeated tapping cannot prolong it.
            if (!colouringTapAccepted(m_nLastColouringTap, now) || !entries.createCategoryScene) break;
            director.setFrameInterval(1.0 / 60);
            int guide = engine::KeyValueStore::instance().getInt("vusk_gudie", 0);
            // Stored before the scene is created, so the guard holds from this tap even if no
            // scene comes back and the home screen stays.
            m_nLastColouringTap = now;
            if (engine::Scene* hub = entries.createCategoryScene(0, guide, false)) director.replaceScene(hub);
            break;
        }
        case kFreeGame:
            if (gameAvailable(tag)) startBlockGame(BlockGame::Free, true, {30, 30, 30});
            break;
        case kHexGame:
            if (!gameAvailable(tag)) break;
            if (m_nHexGateOpen) {
                // The hexagon game goes home by replacing itself with a new home scene; taking this one's place
                // rather than stacking above it keeps exactly one scene after it.
                startBlockGame(BlockGame::Hexagon, false, {});
            } else if (getParent()) {
                m_pGateDialog = CCommentUnlockLayer::create(getLocalZOrder() + 1, "comment");
                if (m_pGateDialog) getParent()->addChild(m_pGateDialog);
                scheduleUpdate();
            }
            break;
        case kBallGames:
            if (!entries.createVariantChooser || !getParent()) break;
            Stat_resetAll();
            // The chooser runs at 120 frames a second, where the colouring book and the block
            // games set 60. Each start sets its own rate, so none depends on what ran before.
            director.setFrameInterval(1.0 / 120);
            if (engine::Node* chooser = entries.createVariantChooser()) getParent()->addChild(chooser, 1);
            break;
        case kStarGame:
            if (!gameAvailable(tag)) break;
            // Must come before startBlockGame, which creates the scene. A saved level of 1 or more
            // offers the continued game; 0, which is also the default when nothing is stored,
            // means a new one.
            entries.setStarContinue(engine::KeyValueStore::instance().getInt("SaveLevel", 0) >= 1);
            startBlockGame(BlockGame::Star, true, engine::Color3B::black());
            tovalin::common::onEvent("gamemode", "standard");
            break;
        default:
            break;
    }
}

void CStartLayer::slide() {
    if (m_nSlideMoving || !m_pSlideGroup) return;
    m_nSlideMoving = 1;
    float distance = 105.0f * m_nBottomButtons + 60;
    m_nSlideState = m_nSlideState == 0 ? 1 : 0;
    m_pSlideGroup->runAction(
        engine::Sequence::create(engine::MoveBy::create(0.3f, {m_nSlideState == 1 ? distance : -distance, 0}),
                                 engine::CallFunc::create([this] { StopMoveBtn(); })));
}

void CStartLayer::StopMoveBtn() {
    m_nSlideMoving = 0;
}

bool CStartLayer::onTouchBegan(engine::Touch*) {
    if (m_nSlideState == 1) slide();
    return true;
}

// Done on entering and not in init, so the comment check, the update check and the music come
// again each time the screen is entered.
void CStartLayer::onEnter() {
    engine::ColorLayer::onEnter();
    tovalin::common::checkComment(commentReward, 360);
    ns_common::CheckNeedUpdate(this, 999);
    if (gameEntries().playMusicByRand) gameEntries().playMusicByRand();
}

void CStartLayer::onExit() {
    engine::ColorLayer::onExit();
}

void CStartLayer::update(float) {
    tovalin::common::checkComment(commentReward, 360);
    if (!engine::KeyValueStore::instance().getBool("deal_reputation_result", false)) return;
    if (!m_nHexGateOpen) {
        m_nHexGateOpen = 1;
        if (m_pGateDialog) m_pGateDialog->removeFromParent(true);
        m_pGateDialog = {};
    }
    unscheduleUpdate();
}
