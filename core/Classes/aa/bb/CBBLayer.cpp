/*
 * Puts one level of a BBRound on screen and carries it to its end. Each frame steps the round,
 * makes the rings and the ball column match what the round now holds, and then turns the returned
 * event into sounds, animation and an ending. Taps go to the round alone, and the sprites follow
 * in the next update. Starting a level clears the old one first, because the nodes, the remembered
 * ring rotations and the round must all belong to the same level.
 */
#include "CBBLayer.h"

#include "AudioHelpers.h"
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
#include "scene/Sprite.h"
#include "shared/COverLayer2.h"
#include "shared/CUserDefaultCfg.h"
#include "shared/LevelDatabase.h"
#include "shared/ShooterKit.h"
#include "shared/ShooterNames.h"
#include "shared/ShooterShapes.h"

namespace {

// Height of the rings' centre on the layer. Balls are placed relative to that centre, so a ball's
// height on the layer is this plus its own y.
constexpr float kCircleY = 820;
// A ball is drawn only above this layer height: with the centre at 820, one at y -640 or lower is
// hidden.
constexpr float kLowestShownBall = 180;

}  // namespace

bool CBBLayer::init(engine::Color4B colour) {
    if (!InitShooter(colour, g_pBBLayerName, false)) return false;
    Play(0);
    return true;
}

bool CBBLayer::GuideSeen() const {
    return CUserDefaultCfg::GetInstance()->GetGuideBB() != 0;
}

void CBBLayer::MarkGuideSeen() {
    CUserDefaultCfg::GetInstance()->SetGuideBB(1);
}

// Code 0 starts the stored current level. Other codes only stop the frame updates and leave the
// round and its sprites as they are.
void CBBLayer::Play(int code) {
    if (code == 0) {
        StartByHurdleNumber(CUserDefaultCfg::GetInstance()->GetCurHurdelBB());
    } else {
        unscheduleUpdate();
    }
}

void CBBLayer::StartByHurdleNumber(int level) {
    m_level = level;
    ResetAll();
    InitUi(level);
    // Scheduled before the level is looked up, so update still makes its share-to-pass check when
    // the level is missing. The empty m_round then keeps the rest of update from running.
    scheduleUpdate();

    const BBHurdleInfo* record = CBBHurdle::GetInstance()->GetHurdleInfoById(level);
    std::optional<BBLevel> made = record ? MakeBBLevel(*record) : std::nullopt;
    if (!made) {
        ENGINE_WARN("BB level %d is missing", level);
        return;
    }
    m_round.emplace(*made);
    const engine::Vec2 place{ShooterVisibleSize().width / 2, kCircleY};
    const MyBBCircle rings{made->radius};
    m_circle = CBBCircle::create(rings, made->rings[0], made->rings[1], made->rings[2]);
    m_circle->setPosition(place);
    addChild(m_circle, 2);
    // Hits take arcs off m_circle only, so this hidden second set still has the full starting
    // rings to show on a win.
    m_circleCopy = CBBCircle::create(rings, made->rings[0], made->rings[1], made->rings[2]);
    m_circleCopy->setPosition(place);
    m_circleCopy->setVisible(false);
    addChild(m_circleCopy, 2);
    CreateBallNode(m_round->column());
}

void CBBLayer::InitUi(int level) {
    atlasLevel->setString(std::to_string(level));
    m_bar.ShowSwitches();
    m_bar.ShowProps();
}

void CBBLayer::CreateBallNode(const std::vector<int>& order) {
    const int n = static_cast<int>(order.size());
    for (int i = 0; i < n; ++i) {
        // Numbers count down from the top: a column of 5 gets 5, 4, 3, 2, 1. The balls are
        // children of m_circle, which must therefore exist before this is called.
        auto* ball = CBBBallWithNumber::create(n - i, true, order[static_cast<size_t>(i)]);
        m_circle->addChild(ball, 1);
        m_balls.push_back(ball);
    }
    ArrangBallNode();
}

void CBBLayer::ResetAll() {
    // A loss still waiting for its dialog belongs to the level that ends here.
    unschedule("lost");
    if (m_circle) m_circle->removeFromParent();
    if (m_circleCopy) m_circleCopy->removeFromParent();
    m_circle = nullptr;
    m_circleCopy = nullptr;
    // The balls left the layer with their parent m_circle, so only the pointers to them remain to
    // be dropped.
    m_balls.clear();
    // TurnRings sends differences from these values, so they must return to zero together with the
    // newly built rings.
    m_shownRotation = {};
    m_round.reset();
    m_steps = 0;
    m_ended = false;
    // A guide that is still open keeps the new level paused.
    m_paused = m_guide != nullptr;
}

// Passes each ring only the change since the last frame: shown at 30 and now at 32.5, it is turned
// by 2.5. The new value is stored unchanged, which lets spriteProblem compare it exactly.
void CBBLayer::TurnRings() {
    for (int ring = 0; ring < 3; ++ring) {
        const float turned = m_round->rotation(ring);
        if (turned != m_shownRotation[static_cast<size_t>(ring)]) {
            m_circle->ChangeBBRotationDelta(ring, turned - m_shownRotation[static_cast<size_t>(ring)]);
            m_shownRotation[static_cast<size_t>(ring)] = turned;
        }
        // A hit takes its arc off the ring: the one the rules no longer hold.
        const std::vector<BBArc>& standing = m_round->arcs(ring);
        while (m_circle->Arcs(ring).size() > standing.size()) {
            const std::vector<CMyArcNode*>& shown = m_circle->Arcs(ring);
            // Both lists keep the same order, so the first differing start marks the arc that
            // went. With 0, 90, 180 shown and 0, 180 standing, i stops at 1. If the last arc went,
            // i ends at standing.size(), still a valid index because shown is longer.
            size_t i = 0;
            while (i < standing.size() && shown[i]->Start() == standing[i].start) ++i;
            m_circle->RemoveArc(ring, shown[i]);
        }
    }
}

// The column loses balls from its top, so surplus nodes are taken from the front. The rest are
// then laid out downwards from the round's top ball, one spacing apart.
void CBBLayer::ArrangBallNode() {
    const size_t left = m_round->column().size();
    while (m_balls.size() > left) {
        m_balls.front()->removeFromParent();
        m_balls.erase(m_balls.begin());
    }
    float y = m_round->topY();
    for (CBBBallWithNumber* ball : m_balls) {
        ball->setPosition(0, y);
        ball->setVisible(kCircleY + y > kLowestShownBall);
        y -= BBRound::kBallSpacing;
    }
}

// Needs a round and its rings, and must run after TurnRings and ArrangBallNode in the same frame,
// otherwise the sprites lag one step behind the round.
std::string CBBLayer::spriteProblem() const {
    for (int ring = 0; ring < 3; ++ring) {
        const std::vector<BBArc>& standing = m_round->arcs(ring);
        const std::vector<CMyArcNode*>& shown = m_circle->Arcs(ring);
        if (shown.size() != standing.size()) return "an arc sprite for each arc of ring " + std::to_string(ring);
        for (size_t i = 0; i < standing.size(); ++i) {
            if (shown[i]->Start() != standing[i].start) return "ring " + std::to_string(ring) + " shows another arc";
        }
        if (m_shownRotation[static_cast<size_t>(ring)] != m_round->rotation(ring))
            return "ring " + std::to_string(ring) + " shows another turn";
    }
    const std::vector<int> column = m_round->column();
    if (m_balls.size() != column.size()) return "a ball sprite for each ball of the column";
    for (size_t i = 0; i < column.size(); ++i) {
        if (m_balls[i]->GetColour() != column[i]) return "ball " + std::to_string(i) + " shows another colour";
    }
    // Checking the top ball is enough, because ArrangBallNode derives the other positions from it.
    if (!m_balls.empty() && m_balls.front()->getPosition().y != m_round->topY()) return "the top ball stands elsewhere";
    return {};
}

bool CBBLayer::takeTap() {
    // The tap is still reported as taken when there is no level, or when the level is paused or
    // over, but the round does not hear of it.
    if (!m_round || m_paused || m_ended) return true;
    m_round->tap();
    return true;
}

void CBBLayer::update(float dt) {
    // Comes before the pause and end tests, so a share can pass the level in those states too.
    if (g_stShareData == 1) {
        SharePass();
        return;
    }
    if (!m_round || m_paused || m_ended) return;
    // The band test comes before the move, so a hit happens where the ball stood at the start of the frame.
    const float ballY = m_round->topY();
    const BBRound::Event event = m_round->step(dt);
    ++m_steps;
    TurnRings();
    ArrangBallNode();
    // An ended level's sprites play their own ending.
    if (rulecheck::enabled() && !m_round->lost() && !m_round->won())
        rulecheck::sprites("BB", spriteProblem(), m_round->describe());
    switch (event) {
        case BBRound::Event::Hit: {
            ENGINE_LOG("right");
            PlayShooterSound("Audio/shoot1.wav");
            if (engine::Animation* hit = engine::AnimationCache::instance().get(g_pHitAnimationName)) {
                auto* flash = engine::Sprite::create();
                // Uses the height saved before the step, since by now the top of the column may be
                // another ball.
                flash->setPosition(ShooterVisibleSize().width / 2, kCircleY + ballY);
                addChild(flash, 3);
                flash->runAction(engine::Sequence::create(engine::Animate::create(hit), engine::RemoveSelf::create()));
            }
            break;
        }
        case BBRound::Event::WrongArc:
            ENGINE_LOG("game over");
            [[fallthrough]];
        case BBRound::Event::Crossed:
            m_ended = true;
            PlayShooterSound("Audio/fail.wav");
            // The key "lost" lets ResetAll cancel the dialog if another level starts within the
            // second.
            scheduleOnce([this](float) { GameOver(); }, 1.0f, "lost");
            break;
        case BBRound::Event::Won:
            m_ended = true;
            PlayShooterSound("Audio/sucess.wav");
            if (m_circleCopy) {
                // The rings as the level began spin once round over the emptied ones.
                m_circleCopy->setVisible(true);
                m_circleCopy->runAction(engine::Sequence::create(engine::RotateBy::create(0.6f, 270),
                                                                 engine::RotateBy::create(0.6f, 270),
                                                                 engine::Show::create(false)));
            }
            RunSuccessAnimation([this] { GameSuccess(); });
            break;
        default:
            break;
    }
}

void CBBLayer::GameSuccess() {
    RecordWonLevel();
}

void CBBLayer::GameOver() {
    // The dialog is added to the parent rather than to this layer, so without a parent nothing is
    // shown.
    if (getParent()) getParent()->addChild(CBBOverLayer::create(0), 1);
}
