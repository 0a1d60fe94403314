#pragma once

#include "BaseScene.h"
#include "scene/ColorLayer.h"

namespace ns_common {

/// The scene that hosts the coin games: the chooser at the bottom, a game above it, its won-coins layer above that.
/// The back key closes the topmost of them, and leaves the scene when only the chooser is left.
class CNewChooseScene : public CBaseScene {
public:
    static CNewChooseScene* create() { return engine::make<CNewChooseScene>(); }
    bool init() override;
    void EnterBackGround() override {}
    void EnterForeGround() override {}
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;

    CNewChooseScene() = default;
};

/// One button for each coin game, and a return button.
class CChooseGift : public engine::ColorLayer {
public:
    enum Item { kReturn = 0, kDial = 1, kMachine = 2 };
    static CChooseGift* create(int zOrder) { return engine::make<CChooseGift>(zOrder); }
    virtual bool init(int zOrder);
    void HandleItem(int tag);

    CChooseGift() = default;
};

}  // namespace ns_common
