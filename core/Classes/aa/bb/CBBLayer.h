#pragma once

#include <optional>
#include <vector>

#include "rules/BBRound.h"
#include "shared/CShooterLayer.h"

namespace engine {
class AtlasLabel;
class DrawNode;
}  // namespace engine
class CBallWithNumber;
class CGuideUI;

/// The BB game: the top ball of the column flies up through up to three turning rings of numbered arcs; it must meet
/// an arc of its own colour. The rules are `BBRound`'s; this layer shows them and runs the ends of a level.
class CBBLayer : public CShooterLayer {
public:
    static CBBLayer* create(engine::Color4B colour) { return engine::make<CBBLayer>(colour); }
    bool init(engine::Color4B colour) override;
    void update(float dt) override;

    void Play(int code) override;

    const BBRound* round() const { return m_round ? &*m_round : nullptr; }
    int level() const { return m_level; }
    int stepsPlayed() const { return m_steps; }
    bool takeTap() override;

private:
    void StartByHurdleNumber(int level);
    void DrawRings();
    void ArrangBallNode();
    const char* GuideFolder() const override { return "GuideBB"; }
    bool GuideSeen() const override;
    void MarkGuideSeen() override;
    std::string StatName() const override { return "GameBB"; }
    int Mode() const override { return 1; }
    bool HasLevel() const override { return m_round.has_value(); }
    bool LevelWon() const override { return m_round && m_round->won(); }

    engine::DrawNode* m_circle = nullptr;
    std::vector<CBallWithNumber*> m_balls;
    std::optional<BBRound> m_round;
    int m_level = 0;
    int m_steps = 0;
    bool m_ended = false;
};
