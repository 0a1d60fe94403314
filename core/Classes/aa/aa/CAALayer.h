#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/AARound.h"
#include "shared/CShooterLayer.h"

namespace engine {
class AtlasLabel;
class Touch;
namespace ui {
class Layout;
}
}  // namespace engine
class CAACircle;
class CBallNeedle;
class CBallWithNumber;
class CGuideUI;
struct HurdleInfo;

/// The AA game: numbered balls are shot up into a turning disc and must not come within reach of the balls already
/// on it. The rules are `AARound`'s; this layer shows them, takes the taps and runs the ends of a level.
class CAALayer : public CShooterLayer {
public:
    static CAALayer* create(engine::Color4B colour) { return engine::make<CAALayer>(colour); }
    bool init(engine::Color4B colour) override;
    void update(float dt) override;

    void Play(int code) override;
    void Alive(int) override;

    /// The current level of the set being played.
    int GetCurHurdle() const;
    const HurdleInfo* GetHurdelInfoBy(int level) const;
    int LevelCount() const;

    /// The number of the ball in flight, 0 when none.
    int CalcBallNumber() const;
    engine::ui::Layout* getLayoutBg() const { return m_layoutBg; }
    void setLayoutBg(engine::ui::Layout* layout) { m_layoutBg = layout; }

    /// A pause button at the top left that opens the pause dialog. The screen shows none: the game pauses only when
    /// the app goes to the background.
    void CreatePauseBtn();
    void TouchEventPauseBtn();
    /// Empties a slot of the queue: the ball numbered `index` + 1 leaves it, and the rest close up.
    void SetArrBallNullByIndex(int index);
    /// Brings every needle in front and turns it a quarter turn past its angle, in half a second.
    void MergeAction();

    const AARound* round() const { return m_round ? &*m_round : nullptr; }
    int level() const { return m_level; }
    /// Frames the level has been played since it started.
    int stepsPlayed() const { return m_steps; }
    bool takeTap() override;

private:
    /// What the sprites show that the round does not hold; empty when they agree. Checked once a frame when the
    /// rules checks are on.
    std::string spriteProblem() const;
    void StartByHurdleNumber(int level);
    void BuildDisc(int number);
    void SyncNeedles();
    /// Makes the queue's ball nodes match the rules' queue, `count` of them at most.
    void InitIncompleteBall(int count);
    void ArrangeIncompleteBall();
    void OnFailed();
    void OnWon();
    void gamesuccess();
    void gameover();
    const char* GuideFolder() const override { return "guideAA"; }
    bool GuideSeen() const override;
    void MarkGuideSeen() override;
    std::string StatName() const override;
    int Mode() const override { return 0; }
    bool HasLevel() const override { return m_round.has_value(); }
    bool LevelWon() const override { return m_round && m_round->won(); }

    CAACircle* m_disc = nullptr;
    std::vector<CBallWithNumber*> m_queue;
    std::vector<CBallNeedle*> m_needles;
    CBallWithNumber* m_flying = nullptr;
    engine::ui::Layout* m_layoutBg = nullptr;
    std::optional<AARound> m_round;
    int m_level = 0;
    int m_steps = 0;
};
