#pragma once

#include <functional>
#include <string>

#include "scene/AtlasLabel.h"
#include "scene/ColorLayer.h"
#include "shared/ItemBar.h"

namespace engine {
class AtlasLabel;
}
class CGuideUI;

/// What the four games share: the ground, the item bar, the level label, the guide, the touch that shoots, music
/// and play-time statistics. The result and revive dialogs find a game layer by its name in the scene and drive it
/// through `Play` and `Alive` only.
class CShooterLayer : public engine::ColorLayer {
public:
    /// 0 starts the level stored as current; any other code stops the game.
    virtual void Play(int code) = 0;
    /// Revives after a failure.
    virtual void Alive(int) {}
    void PauseGame(bool paused) { m_paused = paused; }
    bool IsPaused() const { return m_paused; }

    /// Closes the guide; the game stays paused when `paused`. A level that has ended stays stopped either way, until
    /// its dialog plays on.
    void GuideCallback(bool paused);
    bool HasGuide() const { return m_guide != nullptr; }
    /// Opens the guide over the game, in `host` when given (a dialog's scene) and else in the layer; closing it leaves
    /// the game paused when `keepPaused`.
    /// `hideBanner` false leaves the banner up under the guide.
    void ShowGuide(engine::Node* host = nullptr, bool keepPaused = false, bool hideBanner = true);

    /// The back key: closes the guide or the revive-prop tip when one is open, else goes home.
    void OnBackKey();

    /// Shows or hides the level title and number. A result dialog hides them while it is open: its own label stands
    /// just below and would show through its shade.
    void ShowLevelLabel(bool shown);
    bool LevelLabelShown() const { return atlasLevel && atlasLevel->isVisible(); }
    /// The level number's label.
    engine::AtlasLabel* getAtlasLevel() const { return atlasLevel; }
    void setAtlasLevel(engine::AtlasLabel* label) { atlasLevel = label; }

    void onEnter() override;
    void onExit() override;

protected:
    /// The variant: 0 AA, 1 BB, 2 DD, 3 FF.
    virtual int Mode() const = 0;
    /// Whether a level is being played: false while the current level has no record.
    virtual bool HasLevel() const = 0;
    /// Whether the level being played has been won.
    virtual bool LevelWon() const = 0;

    /// A share has succeeded: it counts the level being played as passed and starts the next (see the definition).
    void SharePass();
    /// Books a won level and opens what follows it: the all-cleared dialog after the set's last level, else the
    /// success dialog.
    void RecordWonLevel();

    /// The ground, the item bar (with the revive-prop button when `withProps`) and the level label.
    bool InitShooter(engine::Color4B colour, const char* name, bool withProps = true);
    void CreateBgSprite();
    void CreateItemBtn(bool withProps);
    void CreateLevel();
    /// The one-by-one touch listener that shoots; it swallows every touch.
    void AddEventListener();
    /// The star burst of a won level, which calls `done` at its end.
    void RunSuccessAnimation(std::function<void()> done);
    /// The touch that shoots; returns whether the touch is taken.
    virtual bool takeTap() = 0;
    /// The guide's folder, whether it has been seen, and marking it seen.
    virtual const char* GuideFolder() const = 0;
    /// The node name of the open guide; none when null.
    virtual const char* GuideNodeName() const { return nullptr; }
    /// The picture type of the guide's pages.
    virtual const char* GuideExtension() const { return "png"; }
    /// Whether the back key closes an open guide; where it does not, it leaves the game as it would without one.
    virtual bool BackClosesGuide() const { return true; }
    virtual bool GuideSeen() const = 0;
    virtual void MarkGuideSeen() = 0;
    /// The name under which play time is counted.
    virtual std::string StatName() const = 0;

    ItemBar m_bar;
    engine::AtlasLabel* atlasLevel = nullptr;
    engine::Node* m_levelTitle = nullptr;
    CGuideUI* m_guide = nullptr;
    bool m_paused = false;
};

/// The game layer named `name` among the children of `parent`, or null.
CShooterLayer* FindShooterLayer(engine::Node* parent, const char* name);
/// The name of the game layer of a variant (0 AA, 1 BB, 2 DD, 3 FF); null for any other.
const char* ShooterLayerName(int mode);
