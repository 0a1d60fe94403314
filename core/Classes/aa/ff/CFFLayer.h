#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/FFRound.h"
#include "shared/CShooterLayer.h"

class CFFCircle;
class CFFBallNeedle;
class CFFBallWithNumber;

/// The FF game: balls rise one by one from the column below a turning circle and must land on the tips of its empty
/// needles. The rules are `FFRound`'s; this layer shows them and runs the ends of a level.
class CFFLayer : public CShooterLayer {
public:
    static CFFLayer* create(engine::Color4B colour) { return engine::make<CFFLayer>(colour); }
    bool init(engine::Color4B colour) override;
    void update(float dt) override;

    void Play(int code) override;
    void Alive(int) override;
    void SetPause(bool paused) { PauseGame(paused); }

    const FFRound* round() const { return m_round ? &*m_round : nullptr; }
    int level() const { return m_level; }
    int stepsPlayed() const { return m_steps; }
    bool takeTap() override;
    CFFCircle* circle() const { return m_circle; }

private:
    /// What the sprites show that the round does not hold; empty when they agree. Checked once a frame when the
    /// rules checks are on.
    std::string spriteProblem() const;
    void StartByHurdleNumber(int level);
    /// The level number, the switches and the props held, as stored.
    void ResetUi(int level);
    void AlivePropShow();
    /// Takes the last level off the screen and clears what it left.
    void ResetAll(int level);
    /// The circle with its needles and the waiting balls, as the rules hold them.
    void CreateCircle();
    void DestroyCircle();
    engine::Vec2 CalcCirclePosBy() const;
    float CalcCircleRadiusBy() const;
    CFFBallNeedle* AddNeedleToCircle(CFFCircle* circle, float length, float angle, int colour);
    /// `n` waiting balls labelled 1 to n, the front one (labelled n) last.
    void CreateBall(int n);
    void DestroyBall();
    /// Where ball k of `n` waits, k counted from the back of the column.
    engine::Vec2 CalcBallPosBy(int n, int k) const;
    /// Five or more waiting show their three front balls; four or fewer show all.
    void SetBallVisible();
    void SyncNodes();
    /// The circle pulses and, 1.6 s on, the failure dialog opens.
    void GameFail2();
    void GameFail();
    void GameSuccess();
    int Mode() const override { return 3; }
    bool HasLevel() const override { return m_round.has_value(); }
    bool LevelWon() const override { return m_round && m_round->won(); }
    const char* GuideFolder() const override { return "GuideFF"; }
    const char* GuideNodeName() const override { return "FFGuideName"; }
    bool BackClosesGuide() const override { return false; }
    bool GuideSeen() const override;
    void MarkGuideSeen() override;
    std::string StatName() const override { return "GameFF"; }

    CFFCircle* m_circle = nullptr;
    std::vector<CFFBallNeedle*> m_needles;
    std::vector<CFFBallWithNumber*> m_balls;
    std::optional<FFRound> m_round;
    int m_level = 0;
    int m_steps = 0;
    bool m_ended = false;
};
