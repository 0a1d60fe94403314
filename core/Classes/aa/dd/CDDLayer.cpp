/*
 * Shows a DDRound of one or two circles and carries it to its end. Each frame steps the round,
 * SyncNodes copies its needles and queues onto nodes, and the returned event picks the sound and
 * the ending. The round is the source of what is shown, so starting a level or reviving one
 * discards the nodes and builds them again from it. g_iDDPlayMode chooses the level set for the
 * stored level, the record and the statistics name alike. A failed round is kept until another
 * level starts, so that Alive can revive it.
 */
#include "CDDLayer.h"

#include <cstdio>

#include "DDShapes.h"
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

// Any number other than 1 or 2 means the base set. GetHurdleIdBy splits the sets the same way, and
// the two must agree or a level number would be looked up in the wrong set.
CDDHurdleBase& database(int set) {
    if (set == 1) return *CDDHurdle1::GetInstance();
    if (set == 2) return *CDDHurdle2::GetInstance();
    return *CDDHurdle::GetInstance();
}

// A queue shows its three front balls only.
constexpr size_t kShownBalls = 3;

}  // namespace

// Set 2 gives "GameDD2", for example.
std::string DDStatName(int set) {
    char name[64];
    std::snprintf(name, sizeof name, "GameDD%d", set);
    return name;
}

bool CDDLayer::init(engine::Color4B colour) {
    if (!InitShooter(colour, g_pDDLayerName)) return false;
    Play(0);
    return true;
}

bool CDDLayer::GuideSeen() const {
    // DD shows the AA guide and shares its flag.
    return CUserDefaultCfg::GetInstance()->GetGuide() != 0;
}

void CDDLayer::MarkGuideSeen() {
    CUserDefaultCfg::GetInstance()->SetGuide(1);
}

std::string CDDLayer::StatName() const {
    return DDStatName(g_iDDPlayMode);
}

int CDDLayer::GetHurdleIdBy(int set) {
    CUserDefaultCfg* cfg = CUserDefaultCfg::GetInstance();
    if (set == 1) return cfg->GetCurHurdleDD1();
    if (set == 2) return cfg->GetCurHurdleDD2();
    return cfg->GetCurHurdleDD();
}

const DDHurdleInfo* CDDLayer::GetHurdleInfoBy(int set, int level) {
    return database(set).GetHurdleInfoById(level);
}

const std::vector<DDHurdleInfo>& CDDLayer::GetHurdleListBy(int set) {
    return database(set).records();
}

// A lone circle stands at height 700 whatever the index; a pair stands at 410 and 410 + 406 = 816.
engine::Vec2 CDDLayer::CalcCirclePosBy(int n, int index) {
    const float x = ShooterVisibleSize().width / 2;
    if (n == 1) return {x, 700};
    return {x, 410 + 406 * static_cast<float>(index)};
}

void CDDLayer::AlivePropShow() {
    m_bar.ShowProps();
}

CDDBallNeedle* CDDLayer::AddNeedleToCircle(CDDCircle* circle, int radius, int length, float angle, int number,
                                           int colour, int directFrom) {
    auto* node = CDDBallNeedle::create(radius, length, angle, number, colour, directFrom);
    circle->addChild(node, -1);
    return node;
}

int CDDLayer::LevelCountBy(int set) {
    return database(set).count();
}

// Code 1 only stops the frame updates; any other code starts the current level of the chosen set.
void CDDLayer::Play(int code) {
    if (code == 1) {
        unscheduleUpdate();
        return;
    }
    StartByHurdleNumber(GetHurdleIdBy(g_iDDPlayMode));
    SaveLastPlayTm();
}

void CDDLayer::StartByHurdleNumber(int level) {
    m_level = level;
    atlasLevel->setString(std::to_string(level));
    m_bar.ShowSwitches();
    AlivePropShow();
    stopAllActions();
    // A fail dialog still waiting from the last level would otherwise open over the new one.
    unschedule("lost");
    m_round.reset();
    m_steps = 0;
    m_ended = false;
    m_paused = m_guide != nullptr;
    // The round was just emptied, so this call only clears the old circles away. If the level
    // turns out to be missing, the layer stays without circles; otherwise the call at the end
    // builds the new ones.
    BuildCircles();
    // The share-to-pass check runs every frame, even with no level to play.
    scheduleUpdate();

    const DDHurdleInfo* record = GetHurdleInfoBy(g_iDDPlayMode, level);
    std::optional<DDLevel> made = record ? MakeDDLevel(*record) : std::nullopt;
    if (!made) {
        ENGINE_WARN("DD level %d of set %d is missing", level, g_iDDPlayMode);
        return;
    }
    m_round.emplace(*made, [] { return static_cast<int>(PUB_GetRandWithRange(0, 6)); });
    BuildCircles();
}

// Needles and waiting balls are children of their circle and leave with it, so their lists must be
// emptied too or SyncNodes would use old pointers. Both slots are cleared because a level with one
// circle can follow a level with two.
void CDDLayer::BuildCircles() {
    for (size_t c = 0; c < 2; ++c) {
        if (m_circles[c]) m_circles[c]->removeFromParent();
        m_circles[c] = nullptr;
        m_needles[c].clear();
        for (auto& queue : m_queues[c]) queue.clear();
    }
    if (!m_round) return;
    const int n = m_round->circleCount();
    for (int c = 0; c < n; ++c) {
        auto* circle = CDDCircle::create(m_round->circleRadius(), n == 1 ? 150 : 100);
        circle->setPosition(CalcCirclePosBy(n, c));
        addChild(circle, 1);
        m_circles[static_cast<size_t>(c)] = circle;
    }
    SyncNodes();
}

// Makes the nodes match the round, creating only what is needed and then moving everything. It
// expects m_circles to hold a node for each circle of the round, which BuildCircles sees to.
void CDDLayer::SyncNodes() {
    if (!m_round) return;
    for (int c = 0; c < m_round->circleCount(); ++c) {
        const auto ci = static_cast<size_t>(c);
        CDDCircle* circle = m_circles[ci];
        std::vector<CDDBallNeedle*>& shown = m_needles[ci];
        const std::vector<DDNeedle>& needles = m_round->needles(c);
        // A shorter list does not tell which needles went, so all are made again: with 8 shown and
        // 5 held, 8 are removed and 5 created. When the list grows from 5 to 7, only entries 5 and
        // 6 are created.
        if (needles.size() < shown.size()) {
            for (CDDBallNeedle* needle : shown) needle->removeFromParent();
            shown.clear();
        }
        const int length = static_cast<int>(m_round->needleLength());
        for (size_t i = shown.size(); i < needles.size(); ++i) {
            const DDNeedle& needle = needles[i];
            shown.push_back(AddNeedleToCircle(circle, static_cast<int>(needle.baseRadius), length, needle.angle,
                                              needle.number, needle.colour, needle.directFrom));
        }
        // Older needles are placed again as well, since their angle, length and radius may have
        // changed in the step.
        for (size_t i = 0; i < needles.size(); ++i)
            shown[i]->Place(needles[i].angle, needles[i].length, needles[i].radius);

        for (int side = 0; side < 4; ++side) {
            std::vector<CDDBallWithNumber*>& balls = m_queues[ci][static_cast<size_t>(side)];
            const std::vector<DDBall>& queue = m_round->queue(c, side);
            // Only a change in the number of balls rebuilds a queue; at the same length the nodes
            // are kept and just moved.
            if (balls.size() != queue.size()) {
                for (CDDBallWithNumber* ball : balls) ball->removeFromParent();
                balls.clear();
                for (const DDBall& waiting : queue) {
                    auto* ball = CDDBallWithNumber::create(waiting.label, true, waiting.colour);
                    ball->side = side;
                    circle->addChild(ball, 1);
                    balls.push_back(ball);
                }
            }
            for (size_t k = 0; k < queue.size(); ++k) {
                balls[k]->setPosition(queue[k].x, queue[k].y);
                // The front of a queue is the end of its list: of 5 balls, those at 2, 3 and 4 are
                // shown. Adding on the left avoids an unsigned subtraction that would wrap with
                // fewer than three balls.
                balls[k]->setVisible(k + kShownBalls >= queue.size());
            }
        }
    }
}

// Reports the first difference found. It needs a round and must follow SyncNodes in the same
// frame; positions are compared exactly because they are copied over, not recalculated.
std::string CDDLayer::spriteProblem() const {
    for (int c = 0; c < m_round->circleCount(); ++c) {
        const auto ci = static_cast<size_t>(c);
        const std::string where = " of circle " + std::to_string(c);
        const std::vector<DDNeedle>& needles = m_round->needles(c);
        // Counts are compared before the contents, because the loop uses one index for both lists.
        if (m_needles[ci].size() != needles.size()) return "a needle sprite for each needle" + where;
        for (size_t i = 0; i < needles.size(); ++i) {
            const CDDBallNeedle* shown = m_needles[ci][i];
            if (shown->GetNumber() != needles[i].number || shown->Angle() != needles[i].angle ||
                shown->Radius() != needles[i].radius)
                return "needle " + std::to_string(i) + where + " shows another ball or place";
        }
        for (int side = 0; side < 4; ++side) {
            const std::vector<CDDBallWithNumber*>& balls = m_queues[ci][static_cast<size_t>(side)];
            const std::vector<DDBall>& queue = m_round->queue(c, side);
            if (balls.size() != queue.size())
                return "a ball sprite for each ball of side " + std::to_string(side) + where;
            for (size_t k = 0; k < queue.size(); ++k) {
                const engine::Vec2 at = balls[k]->getPosition();
                if (balls[k]->GetNumber() != queue[k].label || at.x != queue[k].x || at.y != queue[k].y)
                    return "ball " + std::to_string(k) + " of side " + std::to_string(side) + where + " is elsewhere";
            }
        }
    }
    return {};
}

bool CDDLayer::takeTap() {
    // Without a running level the tap is taken but has no effect.
    if (!m_round || m_paused || m_ended) return true;
    // A volley in flight leaves the touch to others.
    if (!m_round->ready()) return false;
    m_round->tap();
    return true;
}

void CDDLayer::update(float dt) {
    // Tested ahead of the pause and end checks, so a share passes the level even while it stands
    // still.
    if (g_stShareData == 1) {
        SharePass();
        return;
    }
    if (!m_round || m_paused || m_ended) return;
    const DDRound::Event event = m_round->step(dt);
    ++m_steps;
    // Runs before the event is handled, so the ending plays on nodes that already show the final
    // step.
    SyncNodes();
    // An ended level's sprites play their own ending.
    if (rulecheck::enabled() && !m_round->failed() && !m_round->won())
        rulecheck::sprites("DD", spriteProblem(), m_round->describe());
    switch (event) {
        case DDRound::Event::Landed:
            PlayShooterSound("Audio/shoot1.wav");
            break;
        case DDRound::Event::Failed:
            // Stops further steps until a revival or a new level clears it.
            m_ended = true;
            // A ball that met a needle still lands with its volley; touching needles land nothing.
            if (m_round->failedByBall()) PlayShooterSound("Audio/shoot1.wav");
            for (CDDCircle* circle : m_circles) {
                if (!circle) continue;
                circle->runAction(engine::Sequence::create(engine::Delay::create(1.0f),
                                                           engine::ScaleTo::create(0.3f, 2.0f),
                                                           engine::ScaleTo::create(0.3f, 1.0f)));
            }
            // The pulse above lasts 1.0 + 0.3 + 0.3 = 1.6 seconds, so the dialog opens just as it
            // finishes. The key lets Alive or a new level cancel it.
            scheduleOnce([this](float) { GameFail(); }, 1.6f, "lost");
            break;
        case DDRound::Event::Won:
            m_ended = true;
            // With an over layer already on the parent, neither the spin nor GameSuccess runs, so
            // this win is not recorded from here.
            if (getParent() && getParent()->getChildByName(g_pOverLayerName)) break;
            for (CDDCircle* circle : m_circles) {
                if (!circle) continue;
                // Two turns of 270 degrees make one and a half rounds in 1.2 seconds.
                circle->runAction(
                    engine::Sequence::create(engine::RotateBy::create(0.6f, 270), engine::RotateBy::create(0.6f, 270)));
            }
            RunSuccessAnimation([this] { GameSuccess(); });
            break;
        default:
            break;
    }
}

void CDDLayer::GameFail() {
    // The fail sound comes with the dialog, after the pulse, not at the moment of the loss.
    PlayShooterSound("Audio/fail.wav");
    if (getParent()) getParent()->addChild(CFailLayer::create(0), 1);
}

void CDDLayer::GameSuccess() {
    PlayShooterSound("Audio/sucess.wav");
    RecordWonLevel();
}

void CDDLayer::Alive(int) {
    // Only a failed round can be revived; at other times the call changes nothing.
    if (!m_round || !m_round->failed()) return;
    AlivePropShow();
    // Must come before BuildCircles, which reads the needles and queues from the round.
    m_round->revive();
    m_ended = false;
    // A revival before the 1.6 seconds are up must also stop the fail dialog.
    unschedule("lost");
    // New nodes also put an end to a pulse still running on the old circles.
    BuildCircles();
}
