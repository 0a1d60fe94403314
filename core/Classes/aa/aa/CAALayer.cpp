/*
 * Plays one level at a time of a game in which numbered balls are shot at a turning disc. AARound
 * holds the rules and state, and this layer mirrors it in sprites: the disc, its needles, the
 * waiting queue and the ball in flight. A tap moves a ball from queue to flight, and update()
 * steps the round, moves the sprites and acts on the event. The sprite lists must match the
 * round's lists in length and order, as the code pairs them by index.
 */
#include "CAALayer.h"

#include <algorithm>
#include <cstdio>

#include "AudioHelpers.h"
#include "PubRandom.h"
#include "RulesCheck.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "actions/Animate.h"
#include "actions/AnimationCache.h"
#include "base/Log.h"
#include "dialogs/CGuideUI.h"
#include "glue/Stat.h"
#include "input/TouchListener.h"
#include "rewards/ShareRewards.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "shared/COverLayer2.h"
#include "shared/CPauseAA.h"
#include "shared/CUserDefaultCfg.h"
#include "shared/LevelDatabase.h"
#include "shared/ShooterKit.h"
#include "shared/ShooterNames.h"
#include "shared/ShooterShapes.h"

namespace {

// The rotation program's step clock outlives the level and the scene.
float s_stepClock = 0;

constexpr float kDiscY = 790;
constexpr float kBallSpacing = 55;
constexpr float kLowestShownBall = 140;

// Play mode 0 has one level set and all other modes share the second. GetCurHurdle() splits the
// same way, so that a level number is looked up in the set it belongs to.
CAAHurdleBase& database() {
    if (g_iPlayMode == 0) return *CAAHurdle::GetInstance();
    return *CAAHurdle2::GetInstance();
}

}  // namespace

bool CAALayer::init(engine::Color4B colour) {
    if (!InitShooter(colour, g_pAALayerName)) return false;
    Play(0);
    return true;
}

bool CAALayer::GuideSeen() const {
    return CUserDefaultCfg::GetInstance()->GetGuide() != 0;
}

void CAALayer::MarkGuideSeen() {
    CUserDefaultCfg::GetInstance()->SetGuide(1);
}

std::string CAALayer::StatName() const {
    char name[64];
    std::snprintf(name, sizeof name, "GameAA_%d", g_iPlayMode);
    return name;
}

int CAALayer::GetCurHurdle() const {
    CUserDefaultCfg* cfg = CUserDefaultCfg::GetInstance();
    return g_iPlayMode == 0 ? cfg->GetCurHurdle() : cfg->GetCurHurdle22();
}

const HurdleInfo* CAALayer::GetHurdelInfoBy(int level) const {
    return database().GetHurdleInfoById(level);
}

int CAALayer::LevelCount() const {
    return database().count();
}

// Code 0 starts the player's current level; any other code just stops the updates. Both save the
// time of play.
void CAALayer::Play(int code) {
    if (code == 0) {
        StartByHurdleNumber(GetCurHurdle());
    } else {
        unscheduleUpdate();
    }
    SaveLastPlayTm();
}

void CAALayer::StartByHurdleNumber(int level) {
    m_level = level;
    atlasLevel->setString(std::to_string(level));
    m_bar.ShowSwitches();
    m_bar.ShowProps();

    // Everything of the previous level goes before the new round exists, so a level that cannot be
    // made leaves no stale sprites and an empty m_round, which takeTap() and update() test for.
    if (m_disc) m_disc->removeFromParent();
    m_disc = nullptr;
    for (CBallWithNumber* ball : m_queue) ball->removeFromParent();
    m_queue.clear();
    if (m_flying) m_flying->removeFromParent();
    m_flying = nullptr;
    m_round.reset();
    m_steps = 0;
    // A level that starts under the guide is paused from its first frame.
    m_paused = m_guide != nullptr;

    const HurdleInfo* record = GetHurdelInfoBy(level);
    std::optional<AALevel> made = record ? MakeAALevel(*record) : std::nullopt;
    if (!made) {
        // With no level there is nothing to play nor to book as passed, a share included.
        ENGINE_LOG("xxxxxxxxxxxxxxxxx");
        unscheduleUpdate();
        return;
    }
    // The round takes over the step clock that update() saved, so the rotation program carries on
    // from the previous level rather than from zero.
    m_round.emplace(*made, s_stepClock, [] { return static_cast<int>(PUB_GetRandWithRange(0, 6)); });
    BuildDisc(m_round->discNumber());
    // The disc starts below the screen and slides up to y 790. takeTap() refuses taps while this
    // action runs.
    m_disc->setPosition(ShooterVisibleSize().width / 2, -280);
    m_disc->runAction(engine::MoveTo::create(AARound::kSlideSeconds, {ShooterVisibleSize().width / 2, kDiscY}));
    ArrangeIncompleteBall();
    scheduleUpdate();
}

void CAALayer::BuildDisc(int number) {
    if (m_disc) m_disc->removeFromParent();
    m_disc = CAACircle::create(number, m_round->shadows());
    addChild(m_disc, 2);
    // The needle sprites were children of the old disc and left with it, so the list is only
    // cleared. SyncNeedles() then makes them all anew; with an empty list it cannot come back
    // here.
    m_needles.clear();
    SyncNeedles();
}

// Brings the needle sprites in line with the round. New needles are expected at the end of its
// list: with four sprites and five needles, only index 4 gets a new sprite, then all five take
// their rotation. A shorter list does not tell which needle went, so the whole disc is rebuilt.
void CAALayer::SyncNeedles() {
    const std::vector<AACircleInfo>& needles = m_round->needles();
    if (needles.size() < m_needles.size()) {
        BuildDisc(m_round->discNumber());
        return;
    }
    while (m_needles.size() < needles.size()) {
        const AACircleInfo& needle = needles[m_needles.size()];
        // Over the disc's drawing, so that the needles stand on its shadows.
        auto* node = CBallNeedle::create(20, 280, needle.angle, needle.number, needle.colour);
        m_disc->addChild(node, 0);
        m_needles.push_back(node);
    }
    for (size_t i = 0; i < needles.size(); ++i) m_needles[i]->setRotation(needles[i].rotation);
}

void CAALayer::InitIncompleteBall(int count) {
    const std::vector<AABall>& queue = m_round->queue();
    // The count is held between 0 and the queue's length: for a queue of 7, a count of 10 gives 7
    // balls and -1 gives none.
    const size_t wanted = std::min(static_cast<size_t>(std::max(count, 0)), queue.size());
    while (m_queue.size() > wanted) {
        m_queue.back()->removeFromParent();
        m_queue.pop_back();
    }
    for (size_t i = m_queue.size(); i < wanted; ++i) {
        auto* ball = CBallWithNumber::create(queue[i].number, true, queue[i].colour);
        ball->setTag(queue[i].number);
        addChild(ball, 2);
        m_queue.push_back(ball);
    }
}

void CAALayer::ArrangeIncompleteBall() {
    InitIncompleteBall(static_cast<int>(m_round->queue().size()));
    const float x = ShooterVisibleSize().width / 2;
    float y = kDiscY + m_round->queueTop();
    // The next ball to shoot is the last of the queue.
    for (size_t k = m_queue.size(); k-- > 0;) {
        m_queue[k]->setPosition(x, y);
        y -= kBallSpacing;
        // The test comes after y has moved on, so a ball shows only if the place below it is still
        // at 140 or higher. A ball at 200 is shown, as the next place is 145; one at 190 is
        // hidden, as the next is 135.
        m_queue[k]->setVisible(y >= kLowestShownBall);
    }
}

// Gives the number of the ball in flight, or 0 when there is no round or no ball is flying.
int CAALayer::CalcBallNumber() const {
    return m_round && m_round->flying() ? m_round->flying()->number : 0;
}

void CAALayer::CreatePauseBtn() {
    AddShooterButton(this, "PauseLayer/Pause.png", "", {95, ShooterVisibleSize().height - 95}, 0, 1,
                     [this](int) { TouchEventPauseBtn(); });
}

void CAALayer::TouchEventPauseBtn() {
    // The round stops stepping at once, even when there is no parent to show the pause dialog on.
    m_paused = true;
    if (getParent()) getParent()->addChild(CPauseAA::create(getLocalZOrder() + 10), getLocalZOrder() + 10);
}

void CAALayer::SetArrBallNullByIndex(int index) {
    if (!m_round) return;
    m_round->SetArrBallNullByIndex(index);
    // All queue sprites are remade, because InitIncompleteBall() compares only lengths and would
    // drop the last sprite, not the one at the index.
    for (CBallWithNumber* ball : m_queue) ball->removeFromParent();
    m_queue.clear();
    ArrangeIncompleteBall();
}

void CAALayer::MergeAction() {
    for (size_t i = 0; i < m_needles.size(); ++i) {
        m_needles[i]->setLocalZOrder(1);
        // Each needle swings to 90 degrees past its own stored angle, not past its present
        // rotation.
        m_needles[i]->runAction(engine::RotateTo::create(0.5f, m_needles[i]->GetAngle() + 90));
    }
}

// Answers false only while the disc runs an action, such as the slide into place. Every other tap
// gets true, including those that shoot nothing because the level is paused, over or missing.
bool CAALayer::takeTap() {
    if (!m_round) return true;
    if (m_disc && m_disc->getNumberOfRunningActions() > 0) return false;
    if (m_paused || m_round->failed() || m_round->won()) return true;
    if (!m_round->tap()) return true;
    // The round has just accepted the shot, so the last queue sprite, the next ball to shoot,
    // becomes the flying one and the two stay in step.
    m_flying = m_queue.back();
    m_queue.pop_back();
    return true;
}

void CAALayer::update(float dt) {
    // Looked at before the pause and end tests, so that a share also counts while the level is
    // paused or already lost.
    if (g_stShareData == 1) {
        SharePass();
        return;
    }
    if (!m_round) return;
    if (m_paused || m_round->failed() || m_round->won()) {
        ENGINE_LOG("pause");
        return;
    }
    const AARound::Event event = m_round->step(dt);
    ++m_steps;
    // Kept after each step, so that the next round can start from it.
    s_stepClock = m_round->stepClock();
    if (m_flying) {
        if (m_round->flying()) {
            // The flight height is relative to the disc's centre, hence the disc's own y is added.
            m_flying->setPosition(ShooterVisibleSize().width / 2, m_disc->getPosition().y + m_round->flyingY());
        } else {
            // The round no longer has a ball in flight, so its sprite goes before the event is
            // handled; after a landing, SyncNeedles() below draws the ball as a needle.
            m_flying->removeFromParent();
            m_flying = nullptr;
        }
    }
    switch (event) {
        case AARound::Event::Failed:
            OnFailed();
            break;
        case AARound::Event::Won:
            OnWon();
            break;
        case AARound::Event::Landed:
            PlayShooterSound("Audio/shoot1.wav");
            m_disc->ChangeNumber(m_round->discNumber());
            ArrangeIncompleteBall();
            break;
        default:
            break;
    }
    // Runs after every step, since the needles' rotations come from the round even when nothing
    // landed.
    SyncNeedles();
    // An ended level's sprites play their own ending.
    if (rulecheck::enabled() && !m_round->failed() && !m_round->won())
        rulecheck::sprites("AA", spriteProblem(), m_round->describe());
}

// Compares the sprites with the round and names the first difference; an empty answer means they
// agree. It needs a round and a disc.
std::string CAALayer::spriteProblem() const {
    const std::vector<AACircleInfo>& needles = m_round->needles();
    if (m_needles.size() != needles.size()) return "a needle sprite for each needle";
    size_t onDisc = 0;
    // Counting the disc's actual children also finds a needle sprite that m_needles has lost track
    // of.
    for (engine::Node* child : m_disc->getChildren()) onDisc += dynamic_cast<CBallNeedle*>(child) != nullptr ? 1 : 0;
    if (onDisc != needles.size())
        return "the disc shows " + std::to_string(onDisc) + " needles for " + std::to_string(needles.size());
    for (size_t i = 0; i < needles.size(); ++i) {
        // Exact comparison of the rotations works because SyncNeedles() has just copied the same
        // values.
        if (m_needles[i]->GetNumber() != needles[i].number || m_needles[i]->getRotation() != needles[i].rotation)
            return "needle " + std::to_string(i) + " shows another number or turn";
    }
    const std::vector<AABall>& queue = m_round->queue();
    if (m_queue.size() != queue.size()) return "a ball sprite for each queued ball";
    for (size_t i = 0; i < queue.size(); ++i) {
        if (m_queue[i]->GetNumber() != queue[i].number)
            return "queued ball " + std::to_string(i) + " shows another number";
    }
    if ((m_flying != nullptr) != m_round->flying().has_value()) return "a flying sprite without a ball in flight";
    return {};
}

void CAALayer::OnFailed() {
    ENGINE_LOG("game fail");
    m_disc->ChangeAALocalZOrder();
    ArrangeIncompleteBall();
    PlayShooterSound("Audio/fail.wav");
    SyncNeedles();
    // The fail dialog opens after 1.6 seconds: a wait of 1.0, then 0.3 to grow to double size and
    // 0.3 to shrink back.
    m_disc->runAction(engine::Sequence::create(engine::Delay::create(1.0f), engine::ScaleTo::create(0.3f, 2.0f),
                                               engine::ScaleTo::create(0.3f, 1.0f),
                                               engine::CallFunc::create([this] { gameover(); })));
}

void CAALayer::OnWon() {
    ENGINE_LOG("game success");
    PlayShooterSound("Audio/sucess.wav");
    if (m_level >= LevelCount()) {
        // The last level of a set opens the all-cleared dialog at once, without the star burst.
        RecordWonLevel();
        return;
    }
    m_disc->ChangeNumber(-1);
    // Two turns of 270 degrees make one and a half rounds in 1.2 seconds, while the star burst
    // calls gamesuccess() by its own callback.
    m_disc->runAction(
        engine::Sequence::create(engine::RotateBy::create(0.6f, 270), engine::RotateBy::create(0.6f, 270)));
    RunSuccessAnimation([this] { gamesuccess(); });
}

void CAALayer::gamesuccess() {
    RecordWonLevel();
    // The level number goes up only after the win has been recorded, so the record is made while
    // m_level is still the level won.
    ++m_level;
}

void CAALayer::gameover() {
    if (getParent()) getParent()->addChild(CFailLayer::create(0), 1);
}

// Continues a failed round; a call at any other time does nothing, so a running or won level
// cannot be revived.
void CAALayer::Alive(int) {
    if (!m_round || !m_round->failed()) return;
    m_bar.ShowProps();
    // The round is revived first, because the disc, needles and queue below are all rebuilt from
    // its state.
    m_round->revive();
    for (CBallWithNumber* ball : m_queue) ball->removeFromParent();
    m_queue.clear();
    BuildDisc(m_round->discNumber());
    m_disc->setPosition(ShooterVisibleSize().width / 2, -280);
    m_disc->runAction(engine::MoveTo::create(AARound::kSlideSeconds, {ShooterVisibleSize().width / 2, kDiscY}));
    InitIncompleteBall(m_round->queueSize());
    ArrangeIncompleteBall();
}
