#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/DDRound.h"
#include "shared/CShooterLayer.h"

class CDDCircle;
class CDDBallNeedle;
class CDDBallWithNumber;
struct DDHurdleInfo;

/// The DD game: queues of numbered balls wait on up to four sides of one or two turning circles, and one tap shoots
/// the front ball of every queue at once. The rules are `DDRound`'s; this layer shows them and runs the ends of a
/// level. Three level sets share it, picked by `g_iDDPlayMode`.
class CDDLayer : public CShooterLayer {
public:
    static CDDLayer* create(engine::Color4B colour) { return engine::make<CDDLayer>(colour); }
    bool init(engine::Color4B colour) override;
    void update(float dt) override;

    void Play(int code) override;
    void Alive(int) override;
    void SetPause(bool paused) { PauseGame(paused); }

    /// The current level of a set, its record and its number of levels.
    static int GetHurdleIdBy(int set);
    static const DDHurdleInfo* GetHurdleInfoBy(int set, int level);
    static int LevelCountBy(int set);
    static const std::vector<DDHurdleInfo>& GetHurdleListBy(int set);
    /// Where circle `index` of a level of `n` circles stands on the layer.
    static engine::Vec2 CalcCirclePosBy(int n, int index);

    const DDRound* round() const { return m_round ? &*m_round : nullptr; }
    int level() const { return m_level; }
    int stepsPlayed() const { return m_steps; }
    bool takeTap() override;
    CDDCircle* circle(int index) const { return m_circles[static_cast<size_t>(index)]; }

private:
    /// What the sprites show that the round does not hold; empty when they agree. Checked once a frame when the
    /// rules checks are on.
    std::string spriteProblem() const;
    void StartByHurdleNumber(int level);
    /// Shows the revive props held on the item bar.
    void AlivePropShow();
    /// A needle node on a circle, behind the circle's picture.
    CDDBallNeedle* AddNeedleToCircle(CDDCircle* circle, int radius, int length, float angle, int number, int colour,
                                     int directFrom);
    void BuildCircles();
    void SyncNodes();
    void GameFail();
    void GameSuccess();
    int Mode() const override { return 2; }
    bool HasLevel() const override { return m_round.has_value(); }
    bool LevelWon() const override { return m_round && m_round->won(); }
    const char* GuideFolder() const override { return "guideAA"; }
    const char* GuideNodeName() const override { return "DDGuideName"; }
    bool GuideSeen() const override;
    void MarkGuideSeen() override;
    std::string StatName() const override;

    std::array<CDDCircle*, 2> m_circles{};
    std::array<std::vector<CDDBallNeedle*>, 2> m_needles;
    std::array<std::array<std::vector<CDDBallWithNumber*>, 4>, 2> m_queues;
    std::optional<DDRound> m_round;
    int m_level = 0;
    int m_steps = 0;
    bool m_ended = false;
};

/// The name under which a DD set's play time is counted.
std::string DDStatName(int set);
