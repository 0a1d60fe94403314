/*
 * Runs the frame around a shooting game: it builds the screen, starts and stops music, banner and
 * play-time counting as the layer enters and leaves, and decides what follows a won or shared
 * level. The concrete game supplies the rules through virtual methods and is told to go on through
 * `Play`. One pause flag is shared by the guide, the revive-prop tip and the back key, so whoever
 * sets it must also see it cleared. Progress lives in the store and is written before `Play(0)`,
 * which starts the level stored as current.
 */
#include "CShooterLayer.h"

#include "AudioHelpers.h"
#include "COverLayer2.h"
#include "CUserDefaultCfg.h"
#include "ShooterKit.h"
#include "ShooterNames.h"
#include "ShooterProgress.h"
#include "ShooterScenes.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "actions/Animate.h"
#include "actions/AnimationCache.h"
#include "dialogs/CGuideUI.h"
#include "glue/Stat.h"
#include "input/TouchListener.h"
#include "rewards/ShareRewards.h"
#include "scene/AtlasLabel.h"
#include "scene/Sprite.h"

// Must succeed before the layer is used: the name given here is what FindShooterLayer later
// searches for.
bool CShooterLayer::InitShooter(engine::Color4B colour, const char* name, bool withProps) {
    if (!ColorLayer::init(colour)) return false;
    setName(name);
    CreateBgSprite();
    CreateItemBtn(withProps);
    CreateLevel();
    setFullScreenDrawing(true);
    return true;
}

void CShooterLayer::CreateBgSprite() {
    const engine::Size size = ShooterVisibleSize();
    auto* background = engine::Sprite::create("All/GameBg.png");
    background->setPosition(size.width / 2, size.height / 2);
    // True for 768 by 1024, for example, where both sides give 256; on other shapes the picture
    // keeps its own scale.
    if (size.width / 3 == size.height / 4) {
        // On a 3:4 frame BB stretches its ground sideways only; the other games scale it whole.
        if (Mode() == 1) {
            background->setScaleX(4.0f / 3);
        } else {
            background->setScale(4.0f / 3);
        }
    }
    background->setFullScreenDrawing(true);
    addChild(background, 0);
}

void CShooterLayer::CreateItemBtn(bool withProps) {
    m_bar.Create(
        this,
        [this] {
            // The flag goes up before the tip is added, and the tip's callback takes it down
            // again.
            m_paused = true;
            if (getParent()) getParent()->addChild(CAliveTipLayer::create([this] { PauseGame(false); }), 2);
        },
        // BB's help button opens its guide over the banner.
        [this] { ShowGuide(nullptr, false, Mode() != 1); }, withProps);
}

void CShooterLayer::CreateLevel() {
    atlasLevel = AddLevelLabel(this, 1140, 1, &m_levelTitle);
}

void CShooterLayer::AddEventListener() {
    auto* touches = engine::TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch*) { return takeTap(); };
    addTouchListener(touches);
}

// On a first visit the guide opens last, so it hides the banner shown a few lines earlier and
// leaves the game paused; closing it brings the banner back.
void CShooterLayer::onEnter() {
    ColorLayer::onEnter();
    TovalinAd::showBanner(1);
    Stat_GameStartTime();
    AddEventListener();
    if (CUserDefaultCfg::GetInstance()->GetAudio()) PlayShooterMusic();
    if (!GuideSeen()) ShowGuide();
}

void CShooterLayer::ShowLevelLabel(bool shown) {
    if (m_levelTitle) m_levelTitle->setVisible(shown);
    if (atlasLevel) atlasLevel->setVisible(shown);
}

// The counterpart of onEnter: the play time started there is booked here under the game's own
// name.
void CShooterLayer::onExit() {
    AudioStopBgMusic();
    Stat_GameStopTime(StatName().c_str());
    TovalinAd::hideBanner();
    ColorLayer::onExit();
}

void CShooterLayer::ShowGuide(engine::Node* host, bool keepPaused, bool hideBanner) {
    // Only one guide can be open; a second request is dropped, and with it its host and pause
    // choice.
    if (m_guide) return;
    if (hideBanner) TovalinAd::hideBanner();
    m_paused = true;
    m_guide = CGuideUI::create(
        GuideFolder(), [this, keepPaused] { GuideCallback(keepPaused); }, GuideExtension(), "");
    if (!m_guide) return;
    if (const char* name = GuideNodeName()) m_guide->setName(name);
    (host ? host : this)->addChild(m_guide, 9999);
}

void CShooterLayer::RunSuccessAnimation(std::function<void()> done) {
    auto* burst = engine::Sprite::create();
    burst->setPosition(300, 680);
    addChild(burst, 3);
    engine::Animation* animation = engine::AnimationCache::instance().get(g_pSuccessAnimationName);
    // Called three times below, since an action object cannot be used twice in a sequence. Without
    // a cached animation a delay stands in, so `done` is still reached: three delays of 0.4 and
    // four moves of 0.05 make 1.4 seconds.
    auto animate = [animation]() -> engine::Action* {
        if (animation) return engine::Animate::create(animation);
        return engine::Delay::create(0.4f);
    };
    burst->runAction(engine::Sequence::create(
        {animate(), engine::MoveTo::create(0.05f, {525, 890}), engine::ScaleTo::create(0.05f, 2.0f), animate(),
         engine::MoveTo::create(0.05f, {345, 1100}), engine::ScaleTo::create(0.05f, 1.5f), animate(),
         engine::CallFunc::create(std::move(done)), engine::RemoveSelf::create()}));
}

void CShooterLayer::SharePass() {
    g_stShareData = 0;
    engine::Node* scene = getParent();
    if (LevelWon()) {
        // Once the success dialog is up the level is booked and the store holds the next one, which the share starts.
        // During the star burst before it the share changes nothing, or the level would be booked twice.
        if (!scene || !scene->getChildByName(g_pOverLayerName)) return;
        scene->removeChildByName(g_pOverLayerName);
        Play(0);
        return;
    }
    // A level without a record is never counted as passed.
    if (!HasLevel()) return;
    // Below the last level the pass is recorded first, because Play(0) takes its level from the
    // store. On the last level nothing is recorded: DD falls through and plays it again, the other
    // variants return with any open dialog left in place.
    const int mode = Mode();
    const int current = ShooterProgress::CurrentLevel(mode);
    if (current < ShooterProgress::LevelCount(mode)) {
        ShooterProgress::RecordPassed(mode, current);
    } else if (mode != 2) {
        return;  // on the last level the share changes nothing; DD plays it again
    }
    if (scene) scene->removeChildByName(g_pOverLayerName);
    Play(0);
}

// The daily counter and the reward belong to the ordinary path only; the set's last level returns
// before both.
void CShooterLayer::RecordWonLevel() {
    const int mode = Mode();
    const int current = ShooterProgress::CurrentLevel(mode);
    engine::Node* scene = getParent();
    if (current >= ShooterProgress::LevelCount(mode)) {
        // The last level starts the set again and is not booked as passed.
        ShooterProgress::SetCurrentLevel(mode, 1);
        // The dialog's answer is handed to Play unchanged, so code 0 starts level 1, stored just
        // above.
        if (scene) scene->addChild(CCleanAllLayer::create([this](int code) { Play(code); }), 1000);
        return;
    }
    ShooterProgress::RecordPassed(mode, current);
    if (const char* counter = ShooterProgress::DailyCounter(mode)) {
        // Count first, then settle: the reward is worked out from the counters, so the other order
        // would pay one level late. A variant with a null counter name earns nothing.
        Alive_AddFinish(counter, 1);
        Alive_AddRewardToAll();
    }
    engine::Node* dialog = mode == 1 ? static_cast<engine::Node*>(CBBOverLayer::create(1)) : CSuccessLayer::create(1);
    if (scene) scene->addChild(dialog, 1);
}

// Reached from the guide itself and from the back key. Clearing the pointer is what lets ShowGuide
// open a guide again, and marking it seen keeps onEnter from opening it on the next visit.
void CShooterLayer::GuideCallback(bool paused) {
    TovalinAd::showBanner(1);
    if (m_guide) m_guide->removeFromParent();
    m_guide = nullptr;
    MarkGuideSeen();
    m_paused = paused;
}

void CShooterLayer::OnBackKey() {
    engine::Node* scene = getParent();
    if (HasGuide() && BackClosesGuide()) {
        // With a result dialog under the guide the game stays paused; without one it resumes.
        GuideCallback(scene && scene->getChildByName(g_pOverLayerName) != nullptr);
    } else if (engine::Node* tip = scene ? scene->getChildByName(g_pAliveTipNameAA) : nullptr) {
        // Lifts the pause that the props button set when it opened this tip.
        PauseGame(false);
        tip->removeFromParent();
    } else {
        GoShooterHome();
    }
}

// Accepts a null name, so the result of ShooterLayerName can be passed straight in even for an
// unknown variant.
CShooterLayer* FindShooterLayer(engine::Node* parent, const char* name) {
    if (!parent || !name) return nullptr;
    return parent->getChildByName<CShooterLayer>(name);
}

const char* ShooterLayerName(int mode) {
    switch (mode) {
        case 0:
            return g_pAALayerName;
        case 1:
            return g_pBBLayerName;
        case 2:
            return g_pDDLayerName;
        case 3:
            return g_pFFLayerName;
        default:
            return nullptr;
    }
}
