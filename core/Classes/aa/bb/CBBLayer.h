#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/BBRound.h"
#include "shared/CShooterLayer.h"

namespace engine {
class AtlasLabel;
class Sprite;
}  // namespace engine
class CBBBallWithNumber;
class CBBCircle;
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
    /// The rings being played, and the copy of them as the level began that spins once the level is won.
    CBBCircle* circle() const { return m_circle; }
    CBBCircle* circleCopy() const { return m_circleCopy; }

    /// A sprite slot that nothing fills.
    engine::Sprite* getSpriteEmpty() const { return spriteEmpty; }
    void setSpriteEmpty(engine::Sprite* sprite) { spriteEmpty = sprite; }

private:
    /// What the sprites show that the round does not hold; empty when they agree. Checked once a frame when the
    /// rules checks are on.
    std::string spriteProblem() const;
    void StartByHurdleNumber(int level);
    /// Takes the last level off the screen and clears what it left.
    void ResetAll();
    /// The level number and the switches as stored.
    void InitUi(int level);
    /// The ball column, top ball (numbered highest) first.
    void CreateBallNode(const std::vector<int>& order);
    /// The end of the success animation, and a second after a loss.
    void GameSuccess();
    void GameOver();
    void TurnRings();
    void ArrangBallNode();
    const char* GuideFolder() const override { return "GuideBB"; }
    const char* GuideExtension() const override { return "jpg"; }
    bool GuideSeen() const override;
    void MarkGuideSeen() override;
    std::string StatName() const override { return "GameBB"; }
    int Mode() const override { return 1; }
    bool HasLevel() const override { return m_round.has_value(); }
    bool LevelWon() const override { return m_round && m_round->won(); }

    CBBCircle* m_circle = nullptr;
    CBBCircle* m_circleCopy = nullptr;
    engine::Sprite* spriteEmpty = nullptr;
    std::array<float, 3> m_shownRotation{};
    std::vector<CBBBallWithNumber*> m_balls;
    std::optional<BBRound> m_round;
    int m_level = 0;
    int m_steps = 0;
    bool m_ended = false;
};
