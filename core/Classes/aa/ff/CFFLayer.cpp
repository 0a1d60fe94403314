/*
 * Plays the stored current FF level. Play loads its record, builds the round and circle and starts
 * the updates; an update steps the round, copies its state to the sprites in SyncNodes, and turns
 * the returned event into sound, animation or the level's end. State flows from the round to the
 * sprites, not back. m_ended and m_paused hold the round still, and Alive resumes a failed one
 * with rebuilt sprites.
 */
#include "CFFLayer.h"

#include "FFShapes.h"
#include "PubRandom.h"
#include "RulesCheck.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "rewards/ShareRewards.h"
#include "scene/AtlasLabel.h"
#include "shared/COverLayer2.h"
#include "shared/CUserDefaultCfg.h"
#include "shared/LevelDatabase.h"
#include "shared/ShooterKit.h"
#include "shared/ShooterNames.h"

namespace {

constexpr float kCircleY = 790;

}  // namespace

bool CFFLayer::init(engine::Color4B colour) {
    if (!InitShooter(colour, g_pFFLayerName)) return false;
    Play(0);
    return true;
}

bool CFFLayer::GuideSeen() const {
    return CUserDefaultCfg::GetInstance()->GetGuideFF() != 0;
}

void CFFLayer::MarkGuideSeen() {
    CUserDefaultCfg::GetInstance()->SetGuideFF(1);
}

// Code 1 only stops the frame updates and leaves the level as it stands. Any other code starts the
// stored level afresh.
void CFFLayer::Play(int code) {
    if (code == 1) {
        unscheduleUpdate();
        return;
    }
    StartByHurdleNumber(CUserDefaultCfg::GetInstance()->GetCurHurdleFF());
    SaveLastPlayTm();
}

void CFFLayer::ResetUi(int level) {
    atlasLevel->setString(std::to_string(level));
    m_bar.ShowSwitches();
    AlivePropShow();
}

void CFFLayer::AlivePropShow() {
    m_bar.ShowProps();
}

void CFFLayer::ResetAll(int level) {
    ResetUi(level);
    // Without this, a failure dialog still pending from the last level would open over the new
    // one.
    unschedule("lost");
    // Must come before CreateCircle, which without a round only removes the old sprites and
    // returns.
    m_round.reset();
    m_steps = 0;
    m_ended = false;
    // An open guide keeps the new level paused.
    m_paused = m_guide != nullptr;
    CreateCircle();
}

void CFFLayer::StartByHurdleNumber(int level) {
    m_level = level;
    ResetAll(level);
    // The share-to-pass check runs every frame, even with no level to play.
    scheduleUpdate();

    const FFHurdleInfo* record = CFFHurdle::GetInstance()->GetHurdleInfoById(level);
    std::optional<FFLevel> made = record ? MakeFFLevel(*record) : std::nullopt;
    if (!made) {
        ENGINE_WARN("FF level %d is missing", level);
        return;
    }
    m_round.emplace(*made, [] { return static_cast<int>(PUB_GetRandWithRange(0, 6)); });
    CreateCircle();
}

// Needles and balls are children of the circle and leave the screen with it, so the lists are just
// cleared. Their pointers must not be used after this.
void CFFLayer::DestroyCircle() {
    if (m_circle) m_circle->removeFromParent();
    m_circle = nullptr;
    m_needles.clear();
    m_balls.clear();
}

engine::Vec2 CFFLayer::CalcCirclePosBy() const {
    return {ShooterVisibleSize().width / 2, kCircleY};
}

float CFFLayer::CalcCircleRadiusBy() const {
    return 95;
}

CFFBallNeedle* CFFLayer::AddNeedleToCircle(CFFCircle* circle, float length, float angle, int colour) {
    auto* node = CFFBallNeedle::create(length, angle, colour);
    circle->addChild(node, 0);
    return node;
}

void CFFLayer::CreateCircle() {
    DestroyCircle();
    if (!m_round) return;
    m_circle = CFFCircle::create(CalcCircleRadiusBy(), FFRound::kNeedleLength, 0);
    m_circle->setPosition(CalcCirclePosBy());
    addChild(m_circle, 1);
    for (const FFCircleInfo& needle : m_round->needles()) {
        m_needles.push_back(AddNeedleToCircle(m_circle, FFRound::kNeedleLength, needle.angle, needle.colour));
    }
    // Also creates the waiting balls, as the ball list is empty at this point.
    SyncNodes();
}

void CFFLayer::CreateBall(int n) {
    for (int k = 0; k < n; ++k) {
        auto* ball = CFFBallWithNumber::create({0, 0}, 26, k + 1, 0, -1);
        ball->setPosition(CalcBallPosBy(n, k));
        m_circle->addChild(ball, 1);
        m_balls.push_back(ball);
    }
}

void CFFLayer::DestroyBall() {
    for (CFFBallWithNumber* ball : m_balls) ball->removeFromParent();
    m_balls.clear();
}

engine::Vec2 CFFLayer::CalcBallPosBy(int n, int k) const {
    // With n = 4, k = 3 is the front ball at kFrontY, and k = 0 stands three spacings below it.
    return {0, FFRound::kFrontY - FFRound::kBallSpacing * static_cast<float>(n - 1 - k)};
}

void CFFLayer::SetBallVisible() {
    const size_t waiting = m_balls.size();
    // With 6 waiting, indices 3, 4 and 5 show; with 4, all do.
    for (size_t i = 0; i < waiting; ++i) m_balls[i]->setVisible(waiting <= 4 || waiting - 1 - i < 3);
}

// Needs both a round and a circle. Needles are matched by index, so the two lists must keep the
// same order.
void CFFLayer::SyncNodes() {
    const std::vector<FFCircleInfo>& needles = m_round->needles();
    for (size_t i = 0; i < needles.size() && i < m_needles.size(); ++i) {
        m_needles[i]->Place(needles[i].angle, needles[i].hasBall, needles[i].number);
    }
    const auto waiting = static_cast<size_t>(m_round->waiting());
    // The front ball is the last; a landed ball leaves from the front.
    while (m_balls.size() > waiting) {
        m_balls.back()->removeFromParent();
        m_balls.pop_back();
    }
    // Too few sprites, as after a rebuild, means making the whole column again, because labels and
    // places depend on the count.
    if (m_balls.size() < waiting) {
        DestroyBall();
        CreateBall(static_cast<int>(waiting));
    }
    for (size_t i = 0; i < waiting; ++i) {
        const auto k = static_cast<int>(i);
        engine::Vec2 at = CalcBallPosBy(static_cast<int>(waiting), k);
        // The round moves the front ball, so its height comes from there rather than from its
        // place in the column.
        if (i + 1 == waiting) at.y = m_round->frontY();
        m_balls[i]->setPosition(at);
    }
    SetBallVisible();
    m_circle->SetNumber(static_cast<int>(waiting));
}

std::string CFFLayer::spriteProblem() const {
    const std::vector<FFCircleInfo>& needles = m_round->needles();
    if (m_needles.size() != needles.size()) return "a needle sprite for each needle";
    for (size_t i = 0; i < needles.size(); ++i) {
        const CFFBallNeedle* shown = m_needles[i];
        // Exact float comparison works here because Place stores the round's angle unchanged.
        if (shown->HasBall() != needles[i].hasBall || shown->Angle() != needles[i].angle ||
            (needles[i].hasBall && shown->GetNumber() != needles[i].number))
            return "needle " + std::to_string(i) + " shows another ball or place";
    }
    const auto waiting = static_cast<size_t>(m_round->waiting());
    if (m_balls.size() != waiting) return "a ball sprite for each waiting ball";
    for (size_t i = 0; i < waiting; ++i) {
        if (m_balls[i]->GetNumber() != static_cast<int>(i) + 1)
            return "waiting ball " + std::to_string(i) + " shows another label";
    }
    if (waiting > 0 && m_balls.back()->getPosition().y != m_round->frontY()) return "the front ball stands elsewhere";
    return {};
}

bool CFFLayer::takeTap() {
    // A touch with no round, during a pause or after the end is answered here and does not reach
    // the round.
    if (!m_round || m_paused || m_ended) return true;
    return m_round->tap();
}

void CFFLayer::update(float dt) {
    if (g_stShareData == 1) {
        SharePass();
        return;
    }
    if (!m_round || m_paused || m_ended) return;
    const FFRound::Event event = m_round->step(dt);
    ++m_steps;
    // Runs before the event is handled, so the ending animations start from the round's final
    // state.
    SyncNodes();
    // An ended level's sprites play their own ending.
    if (rulecheck::enabled() && !m_round->failed() && !m_round->won())
        rulecheck::sprites("FF", spriteProblem(), m_round->describe());
    switch (event) {
        case FFRound::Event::Landed:
            PlayShooterSound("Audio/shoot1.wav");
            break;
        case FFRound::Event::Failed:
            ENGINE_LOG("fail");
            // Set at once, so later frames return early and the ending is started a single time.
            m_ended = true;
            GameFail2();
            break;
        case FFRound::Event::Won:
            ENGINE_LOG("success");
            m_ended = true;
            // With the over layer already on the parent, the win animation and GameSuccess are
            // skipped.
            if (getParent() && getParent()->getChildByName(g_pOverLayerName)) break;
            m_circle->runAction(
                engine::Sequence::create(engine::RotateBy::create(0.6f, 270), engine::RotateBy::create(0.6f, 270)));
            RunSuccessAnimation([this] { GameSuccess(); });
            break;
        default:
            break;
    }
}

void CFFLayer::GameFail2() {
    m_circle->runAction(engine::Sequence::create(engine::Delay::create(1.0f), engine::ScaleTo::create(0.3f, 2.0f),
                                                 engine::ScaleTo::create(0.3f, 1.0f)));
    // The 1.6 s match the pulse above: 1.0 waiting, 0.3 growing and 0.3 shrinking.
    scheduleOnce([this](float) { GameFail(); }, 1.6f, "lost");
}

void CFFLayer::GameFail() {
    PlayShooterSound("Audio/fail.wav");
    if (getParent()) getParent()->addChild(CFailLayer::create(0), 1);
}

void CFFLayer::GameSuccess() {
    PlayShooterSound("Audio/sucess.wav");
    RecordWonLevel();
}

// Does nothing unless the round has failed. The circle is rebuilt because the revived round may
// hold other needles and balls than the sprites show.
void CFFLayer::Alive(int) {
    if (!m_round || !m_round->failed()) return;
    AlivePropShow();
    m_round->revive();
    m_ended = false;
    // Cancels the failure dialog if it has not opened yet.
    unschedule("lost");
    CreateCircle();
}
