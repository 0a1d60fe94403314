// The placement game's saved game, first-play guide, sound switch, pause, back key and life on screen.
#include "AudioHelpers.h"
#include "BaseHelper.h"
#include "CFileRD.h"
#include "RulesCheck.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "audio/Audio.h"
#include "base/Log.h"
#include "dialogs/GameReputationLayer.h"
#include "glue/Stat.h"
#include "input/KeyListener.h"
#include "placement/FreeScene.h"
#include "rewards/ShareRewards.h"
#include "scene/ClipNode.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "shared/BlockDialog.h"
#include "shared/BlocksConfig.h"
#include "shared/BlocksHome.h"
#include "shared/CFreePause.h"
#include "shared/GameSetMode.h"
#include "shared/Shapes.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"

namespace {

// Moves the game between the running round and its record file, walks the player through three
// guided drops, and ties timers, sound and ads to the scene's time on screen. A save goes from
// getSaveData through saveLocalData to recordFile, and getLocalData reads it back. The guide
// alternates between two methods: m_step draws a step, then endGuideStep takes it down, counts it
// and schedules the next m_step. guideWaiting is 1 from the end of one step until the next is
// drawn.
enum SaveKind { kGuideStart = -1, kCurrent = 0, kFinished = 1 };
constexpr int kBackKeys[] = {engine::kKeyBack, engine::kKeyBackspace};
constexpr int kOverlayZ = 500;
// Higher than kOverlayZ, so that the hand and the sentence are drawn over the dimming layer and
// not under it.
constexpr int kHandZ = 600;
// The guide's sentence stands over the score bar, above the board's top edge.
constexpr float kGuideCardY = 1150;
constexpr float kCoinRefreshSeconds = 0.1f;

}  // namespace

// A finished game keeps only its best score, so the board and pieces of the lost game cannot be
// resumed. Kinds other than kGuideStart and kFinished save the round as it stands.
SAVE_DATA_VALUE FreeScene::getSaveData(int kind) const {
    if (kind == kGuideStart) return SAVE_DATA_VALUE::guideStart();
    if (kind != kFinished) return round.save();
    SAVE_DATA_VALUE save;
    save.bestScore = round.best();
    return save;
}

void FreeScene::saveLocalData(const SAVE_DATA_VALUE& save) {
    const std::string text = encodePlacementSave(save, CurGameSet);
    if (!save.saved) {
        recordFile->Write(text.data(), static_cast<int>(text.size()), false);
    } else {
        recordFile->Write_v2(text.data(), static_cast<int>(text.size()), false);
    }
}

// Returns a default record when the read fails or the file is empty, so callers need no error
// path.
SAVE_DATA_VALUE FreeScene::getLocalData() {
    void* buffer = nullptr;
    int length = 0;
    SAVE_DATA_VALUE save;
    if (recordFile->Read(&buffer, &length) && length > 0) {
        save =
            decodePlacementSave(std::string(static_cast<const char*>(buffer), static_cast<size_t>(length)), CurGameSet);
    }
    // The text was copied into a string above, so the buffer can go now. It is released even when
    // the read failed but still left a buffer.
    if (buffer) CFileRD::ReleaseBuff(static_cast<char*>(buffer));
    return save;
}

// Puts the guide's prepared board into the record file, in place of what was stored, so that the
// next getLocalData returns that board.
void FreeScene::configuration() {
    if (guideActive) saveLocalData(getSaveData(kGuideStart));
}

void FreeScene::m_step() {
    // Steps are 0, 1 and 2, one for each piece of the guide's board. endGuideStep raises guideStep
    // to 3 after the last one, and that call ends the guide and stores false under guideKey.
    if (guideStep > 2) {
        guideActive = false;
        guideWaiting = 0;
        engine::KeyValueStore::instance().setBool(CurGameSet.guideKey, false);
        return;
    }
    Shapes* piece = offered.empty() ? nullptr : offered.front();
    if (!piece || !piece->holder) return;
    const int k = piece->slot;
    const engine::Size box = piece->holder->getContentSize();
    const engine::Size size = engine::Director::instance().getVisibleSize();

    auto* stencil = engine::Node::create();
    auto* fromWindow = engine::ColorLayer::create(engine::Color4B{255, 255, 255, 5}, box.width, box.height);
    // The window over the slot shrinks with pieceScale, while the one over the board keeps the
    // holder's full size.
    fromWindow->setScale(pieceScale);
    fromWindow->setPosition(slotX[k], slotY[k]);
    stencil->addChild(fromWindow);
    const ShapeCell target = guideTargets[guideStep];
    // getCellPosition counts from the board picture, so the picture's own position is added to get
    // a place in the scene.
    const engine::Vec2 toAt = boardPicture->getPosition() + getCellPosition(target.row, target.col, 2, 2);
    auto* toWindow = engine::ColorLayer::create(engine::Color4B{255, 255, 255, 5}, box.width, box.height);
    toWindow->setPosition(toAt);
    stencil->addChild(toWindow);
    guideOverlay = engine::ClipNode::create(stencil);
    // Inverted, the node draws its dimming layer everywhere except over the stencil, which leaves
    // the piece and its target cells as two bright holes.
    guideOverlay->setInverted(true);
    guideOverlay->setAlphaThreshold(128.0f / 255);
    guideOverlay->addChild(engine::ColorLayer::create(engine::Color4B{0, 0, 0, 210}, size.width, size.height));
    guideOverlay->setPosition(0, 0);
    addChild(guideOverlay, kOverlayZ);

    const engine::Vec2 start{slotX[k] + box.width / 2, slotY[k] - box.height / 2};
    const engine::Vec2 end = toAt + engine::Vec2{box.width / 2, -box.height / 2};
    // The step's one sentence, as every game's guide has, over the dimmed score bar.
    guideCard = engine::Sprite::create(guideStep == 0 ? "guide/ico_tip_1.png" : "guide/ico_tip_2.png");
    guideCard->setPosition(size.width / 2, kGuideCardY);
    addChild(guideCard, kHandZ);
    guideHandFrom = start;
    guideHandTo = end;
    guideHand = engine::Sprite::create("guide/ico_hand.png");
    guideHand->setPosition(start);
    addChild(guideHand, kHandZ);
    // One round of the loop takes 2.6 seconds: 0.2 wait, 0.8 move, 0.8 rest, 0.4 fade out, an
    // instant jump back while invisible, and 0.4 fade in.
    guideHand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Delay::create(0.2f), engine::MoveTo::create(0.8f, end), engine::Delay::create(0.8f),
        engine::FadeOut::create(0.4f), engine::MoveTo::create(0, start), engine::FadeIn::create(0.4f))));
    guideWaiting = 0;
}

// Starts the hand again from the piece. It does nothing between steps, when endGuideStep has set
// guideHand to null.
void FreeScene::showGuideHand() {
    if (!guideHand) return;
    // A piece dropped back before the hand had faded out must not leave the hand hidden by that fade's end.
    guideHand->stopAllActions();
    guideHand->setVisible(true);
    guideHand->setPosition(guideHandFrom);
    // The loop opens with a wait and a move and fades in only at its end, so it expects a visible
    // hand. This single fade in has to finish before the loop starts.
    guideHand->runAction(
        engine::Sequence::create(engine::FadeIn::create(0.4f), engine::CallFunc::create([this] {
                                     guideHand->runAction(engine::RepeatForever::create(engine::Sequence::create(
                                         engine::Delay::create(0.2f), engine::MoveTo::create(0.8f, guideHandTo),
                                         engine::Delay::create(0.8f), engine::FadeOut::create(0.4f),
                                         engine::MoveTo::create(0, guideHandFrom), engine::FadeIn::create(0.4f))));
                                 })));
}

// Each pointer is cleared with its node, since showGuideHand and a repeated call here test them
// for null.
void FreeScene::endGuideStep() {
    guideWaiting = 1;
    if (guideOverlay) guideOverlay->removeFromParent();
    guideOverlay = nullptr;
    if (guideHand) guideHand->removeFromParent();
    guideHand = nullptr;
    if (guideCard) guideCard->removeFromParent();
    guideCard = nullptr;
    ++guideStep;
    // Waits for the line sweep to finish before the next step covers the board. If guideDelay were
    // 1, a sweep of 0.8 would wait 1 second and a sweep of 1.2 would wait 1.7.
    const float delay = sweepTime < guideDelay ? guideDelay : sweepTime + 0.5f;
    scheduleOnce([this](float) { m_step(); }, delay, "guide-step");
}

// The picture shows the state after the tap. Switching off also stops the music that is playing;
// switching on starts none here. The new state is stored either way.
void FreeScene::soundCallBack() {
    if (!controlsOpen()) return;
    ENGINE_LOG("-----soundCallBack-----");
    if (soundOn == 0) {
        soundButton->loadTextureNormal("common/ico_audio_on.png");
        soundOn = 1;
    } else {
        soundButton->loadTextureNormal("common/ico_audio_off.png");
        soundOn = 0;
        AudioStopBgMusic();
    }
    BlocksConfig::instance().setSoundState(soundOn);
}

void FreeScene::stopCallBack() {
    if (!controlsOpen()) return;
    CFreePause* pause = CFreePause::create(getLocalZOrder() + 1);
    pause->setCallbackFunc(this, static_cast<BlockDialogHandler>(&FreeScene::playGameCallBack));
    addChild(pause, 100);
}

// Both keys leave for the home screen at once, without asking controlsOpen() as the buttons do.
void FreeScene::onKeyReleased(int key) {
    for (int back : kBackKeys) {
        if (key == back) {
            goBlocksHome();
            return;
        }
    }
}

void FreeScene::onEnter() {
    Layer::onEnter();
    // The step is drawn around the first offered piece, so the pieces must be in place before the
    // scene is entered; without one, m_step draws nothing.
    if (guideActive) m_step();
    tovalin::common::checkComment(commentReward, 600);
    schedule([this](float) { customUpdateGold(); }, kCoinRefreshSeconds, "coins");
    if (rulecheck::enabled()) {
        schedule([this](float) { rulecheck::sprites("placement", spriteProblem(), round.describe()); }, "sprites");
    }
    Stat_GameStartTime();
    scheduleUpdate();
}

// The banner waits until the transition is over; onExit hides it again.
void FreeScene::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    TovalinAd::showBanner(1);
}

void FreeScene::onExit() {
    Stat_GameStopTime(CurGameSet.nameEn);
    unscheduleUpdate();
    unschedule("coins");
    TovalinAd::hideBanner();
    AudioStopBgMusic();
    engine::Audio::instance().stopAllEffects();
    Layer::onExit();
}

void FreeScene::showInterstitialCallBack() {
    // The interstitial is shown only when the reputation dialog was not, so the player never gets
    // both from one call.
    if (!GameReputationLayer::showReputationDialog(this, 3, 3)) TovalinAd::showInterstitial(1);
}

void FreeScene::saveLocalData2(float) {
    // Kind 0 is kCurrent, so this writes the running round.
    saveLocalData(getSaveData(0));
}

void FreeScene::hintCallBack(float) {
    // The label is only hidden, so hintLabel stays valid and can be shown again.
    if (hintLabel) hintLabel->setVisible(false);
}

void FreeScene::propRemoveCallBack(engine::Node* node) {
    if (node) node->removeFromParent();
}
