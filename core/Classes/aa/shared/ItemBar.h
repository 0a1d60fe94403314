#pragma once

#include <functional>

namespace engine {
class AtlasLabel;
class Node;
namespace ui {
class Button;
}
}  // namespace engine

/// The item bar every circle-shooter game shows along the top: home, level select, music, sound, the revive props
/// with their count, and help. Home, level select and the two switches act here; the prop tip and the guide are the
/// game's, through the two callbacks.
class ItemBar {
public:
    enum Tag { kHome = 0, kSelect = 1, kMusic = 2, kSound = 3, kHelp = 4, kProps = 5 };

    /// Adds the bar (a layout named "LayoutItemName") to `parent` at draw order 1. A game without revives (BB) has
    /// no prop button, and its five buttons stand further apart.
    void Create(engine::Node* parent, std::function<void()> onProps, std::function<void()> onHelp,
                bool withProps = true);
    /// Shows the switches as stored and starts or stops the music to match.
    void ShowSwitches();
    /// Shows the revive props held.
    void ShowProps();

    /// The action of a button, by its tag.
    void HandleItemBtn(int tag);

private:
    /// The bar's own touches: it takes them so that none reaches the game, and does nothing.
    static void TouchEventLayout() {}

    engine::ui::Button* m_music = nullptr;
    engine::ui::Button* m_sound = nullptr;
    engine::ui::Button* m_props = nullptr;
    engine::AtlasLabel* m_count = nullptr;
    std::function<void()> m_onProps;
    std::function<void()> m_onHelp;
};

/// The games' background music.
void PlayShooterMusic();
