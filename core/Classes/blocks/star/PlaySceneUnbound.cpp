// The star screen's operations that no widget of its layout binds and nothing in the game calls.
#include <mutex>

#include "PubRandom.h"
#include "audio/Audio.h"
#include "base/Log.h"
#include "online/CNetOper.h"
#include "rewards/ShareRewards.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "shared/RankScene.h"
#include "star/PlayScene.h"
#include "star/StarSprite.h"
#include "ui/Widget.h"

// A null star prints nothing and a null tag prints as an empty one. The numbers are column, row,
// then the x and y of the position.
void starprint(StarSprite* star, const char* tag) {
    if (!star) return;
    const engine::Vec2 at = star->getPosition();
    ENGINE_LOG("%s  %d,%d,%f,%f", tag ? tag : "", star->getMyCol(), star->getMyRow(), at.x, at.y);
}

void PlayScene::helpCallback(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) showGuide();
}

void PlayScene::aboutCallBack(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) showGuide();
}

void PlayScene::startCallback(engine::Ref*, engine::ui::TouchEventType type) {
    // This goes through resetGame, so the running game is dropped and its stored level and score
    // become 0. Acting on Ended alone keeps the earlier phases of the same touch from doing it
    // too.
    if (type == engine::ui::TouchEventType::Ended) resetGame();
}

void PlayScene::continueCallback(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) setGameState(kStateWaiting);
}

void PlayScene::shareCallback(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) shareApp(moves.getTotalScore());
}

void PlayScene::rankingCallback(engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    ENGINE_LOG("Show Ranking");
    // When no scene could be made, nothing is pushed and the star screen stays.
    if (engine::Scene* rank = RankScene::createScene()) engine::Director::instance().pushScene(rank);
}

bool PlayScene::play_music() const {
    return engine::Audio::instance().isMusicPlaying();
}

engine::Node* PlayScene::createScoreLabel(engine::Node* parent, engine::Vec2 pos, const char* text) {
    auto* label = engine::Label::createWithFont(text ? text : "", "Arial", 30);
    label->setColor({255, 255, 255});
    // The anchor is the middle of the right edge, so pos marks where the text ends and a longer
    // score grows to the left.
    label->setAnchorPoint({1, 0.5f});
    label->setPosition(pos);
    // Without a parent the label is returned detached, and attaching it is left to the caller.
    if (parent) parent->addChild(label, 10000);
    return label;
}

void PlayScene::customUpdate(float) {
    CNetOper* net = CNetOper::GetInstance();
    // The lock has to be taken before the list is touched; it is held until the function returns,
    // so the clearing runs wholly under it.
    std::lock_guard<std::mutex> lock(net->m_mtxResult);
    net->m_lstNearRank.clear();
}

void PlayScene::overAction(float) {
    // The drawn numbers are discarded, so any effect lies in the drawing itself.
    for (int i = 0; i < 4; ++i) (void)PUB_GetRandWithRange(0, 100);
}

// The time passed in is ignored; the check is the one that passByRevive makes directly.
void PlayScene::checkWinStar_Schedule(float) {
    levels.checkWinStar();
}

void PlayScene::updateHPShow(bool) {}

void PlayScene::initProgress() {}

void PlayScene::updataProgress() {}

void PlayScene::pauseUpdataProgress() {}

void PlayScene::resumeUpdataProgress() {}
