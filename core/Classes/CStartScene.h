#pragma once

#include "BaseScene.h"

/// The home screen's scene: the first scene at start-up and the one every game returns to.
class CStartScene : public CBaseScene {
public:
    static CStartScene* create() { return engine::make<CStartScene>(); }

    bool init() override;
    void EnterBackGround() override {}
    void EnterForeGround() override {}
    /// Back and backspace close an open settings layer, else ask the host for its exit dialog.
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;

    CStartScene() = default;
};
