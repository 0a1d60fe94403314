#pragma once

#include "math/Geometry.h"
#include "scene/ColorLayer.h"

namespace engine {
class Sprite;
namespace ui {
class Layout;
}
}  // namespace engine

namespace ns_common {
/// A row of a button table: the icon's picture and the button's tag.
struct IconPathAndTag {
    const char* icon;
    int tag;
};
}  // namespace ns_common

/// The AA game's pause menu: home, level select, continue, the music switch, share and help in a grid of three by
/// two on a titled card, over a light shade.
class CPauseAA : public engine::ColorLayer {
public:
    static CPauseAA* create(int z) { return engine::make<CPauseAA>(z); }
    bool init(int z);

    void HandleMainItem(int tag);
    /// Shows the music-off mark when `audio` is 0.
    void AudioShow(int audio);

    virtual engine::ui::Layout* getLayoutFrameBox() { return m_frameBox; }
    virtual void setLayoutFrameBox(engine::ui::Layout* box) { m_frameBox = box; }

    /// One row of buttons on a coloured band at `at`; unused by the menu, kept for a one-row layout.
    void CreateMainItemBtn(const ns_common::IconPathAndTag* items, int count, int tag, engine::Vec2 at,
                           engine::Color3B colour);

    // The menu has no other items and no help button of its own: these do nothing.
    void CreateFrameBoxLayout() {}
    void CreateOtherItemBtn() {}
    void HandleOtherItem(int) {}
    void touchEventOtherItemBtn() {}
    void CreateHelpBtn() {}
    void touchEventHelpBtn() {}

private:
    /// The card under the grid, with the title, and the tiles that part its cells.
    void CreateCard();
    void CreateMainItemLayout(const ns_common::IconPathAndTag* items, int count);
    void touchEventMainItemBtn(int tag);

    engine::ui::Layout* m_frameBox = nullptr;
    engine::Sprite* m_audioOff = nullptr;
};
