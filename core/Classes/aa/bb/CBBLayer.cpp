#include "CBBLayer.h"

#include "AudioHelpers.h"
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
#include "scene/DrawNode.h"
#include "scene/Sprite.h"
#include "shared/COverLayer2.h"
#include "shared/CUserDefaultCfg.h"
#include "shared/LevelDatabase.h"
#include "shared/ShooterKit.h"
#include "shared/ShooterNames.h"
#include "shared/ShooterShapes.h"

namespace {

constexpr float kCircleY = 820;
constexpr float kLowestShownBall = 180;

/// The band of ring `ring` when `count` rings are shown: 43 points wide with 5 between, the outermost ending at the
/// radius.
void ringBand(float radius, int count, int ring, float& inner, float& outer) {
    const float centre = radius - 48.0f * static_cast<float>(count);
    inner = centre + 5.0f * static_cast<float>(ring + count - 2) + 43.0f * static_cast<float>(ring + count - 3);
    outer = inner + 43;
}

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

void CBBLayer::Play(int code) {
    if (code == 0) {
        StartByHurdleNumber(CUserDefaultCfg::GetInstance()->GetCurHurdelBB());
    } else {
        unscheduleUpdate();
    }
}

void CBBLayer::StartByHurdleNumber(int level) {
    m_level = level;
    m_levelLabel->setString(std::to_string(level));
    m_bar.ShowSwitches();
    m_bar.ShowProps();
    if (m_circle) m_circle->removeFromParent();
    m_circle = nullptr;
    m_balls.clear();
    m_round.reset();
    m_steps = 0;
    m_ended = false;
    m_paused = m_guide != nullptr;
    scheduleUpdate();

    const BBHurdleInfo* record = CBBHurdle::GetInstance()->GetHurdleInfoById(level);
    std::optional<BBLevel> made = record ? MakeBBLevel(*record) : std::nullopt;
    if (!made) {
        ENGINE_WARN("BB level %d is missing", level);
        return;
    }
    m_round.emplace(*made);
    m_circle = engine::DrawNode::create();
    m_circle->setPosition(ShooterVisibleSize().width / 2, kCircleY);
    addChild(m_circle, 2);
    const std::vector<int> column = m_round->column();
    const int n = static_cast<int>(column.size());
    for (int i = 0; i < n; ++i) {
        auto* ball = CBallWithNumber::create(n - i, true, column[static_cast<size_t>(i)]);
        m_circle->addChild(ball, 1);
        m_balls.push_back(ball);
    }
    DrawRings();
    ArrangBallNode();
}

void CBBLayer::DrawRings() {
    m_circle->clear();
    int count = 0;
    for (int ring = 0; ring < 3; ++ring) count += m_round->arcs(ring).empty() ? 0 : 1;
    const float radius = static_cast<float>(m_round->radius());
    m_circle->drawSolidCircle({0, 0}, radius - 48.0f * static_cast<float>(count), {0.78f, 0.78f, 0.78f, 1});
    for (int ring = 0; ring < 3; ++ring) {
        float inner = 0, outer = 0;
        ringBand(radius, count, ring, inner, outer);
        for (const BBArc& arc : m_round->arcs(ring)) {
            const float sweep = arc.end - arc.start;
            // Arcs run clockwise from 3 o'clock; the sector's start counts the other way.
            DrawSolidSector(m_circle, -(arc.start + m_round->rotation(ring)), sweep, inner, outer,
                            std::max(4, static_cast<int>(sweep / 2)), BallColour(arc.colour));
        }
    }
}

void CBBLayer::ArrangBallNode() {
    const size_t left = m_round->column().size();
    while (m_balls.size() > left) {
        m_balls.front()->removeFromParent();
        m_balls.erase(m_balls.begin());
    }
    float y = m_round->topY();
    for (CBallWithNumber* ball : m_balls) {
        ball->setPosition(0, y);
        ball->setVisible(kCircleY + y > kLowestShownBall);
        y -= BBRound::kBallSpacing;
    }
}

bool CBBLayer::takeTap() {
    if (!m_round || m_paused || m_ended) return true;
    m_round->tap();
    return true;
}

void CBBLayer::update(float dt) {
    if (g_stShareData == 1) {
        SharePass();
        return;
    }
    if (!m_round || m_paused || m_ended) return;
    // The band test comes before the move, so a hit happens where the ball stood at the start of the frame.
    const float ballY = m_round->topY();
    const BBRound::Event event = m_round->step(dt);
    ++m_steps;
    DrawRings();
    ArrangBallNode();
    switch (event) {
        case BBRound::Event::Hit: {
            PlayShooterSound("Audio/shoot1.wav");
            if (engine::Animation* hit = engine::AnimationCache::instance().get("HitAnimationName")) {
                auto* flash = engine::Sprite::create();
                flash->setPosition(ShooterVisibleSize().width / 2, kCircleY + ballY);
                addChild(flash, 3);
                flash->runAction(engine::Sequence::create(engine::Animate::create(hit), engine::RemoveSelf::create()));
            }
            break;
        }
        case BBRound::Event::WrongArc:
        case BBRound::Event::Crossed:
            m_ended = true;
            PlayShooterSound("Audio/fail.wav");
            scheduleOnce(
                [this](float) {
                    if (getParent()) getParent()->addChild(CBBOverLayer::create(0), 1);
                },
                1.0f, "lost");
            break;
        case BBRound::Event::Won:
            m_ended = true;
            PlayShooterSound("Audio/sucess.wav");
            if (m_circle) {
                m_circle->runAction(
                    engine::Sequence::create(engine::RotateBy::create(0.6f, 270), engine::RotateBy::create(0.6f, 270)));
            }
            RunSuccessAnimation([this] { RecordWonLevel(); });
            break;
        default:
            break;
    }
}
