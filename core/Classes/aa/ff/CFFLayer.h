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
    void StartByHurdleNumber(int level);
    void CreateCircle();
    void SyncNodes();
    void GameFail();
    void GameSuccess();
    int Mode() const override { return 3; }
    bool HasLevel() const override { return m_round.has_value(); }
    bool LevelWon() const override { return m_round && m_round->won(); }
    const char* GuideFolder() const override { return "GuideFF"; }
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
