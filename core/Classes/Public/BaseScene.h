#pragma once

#include "scene/Scene.h"

namespace engine {
class KeyListener;
}

/// The base of every scene of the app: adds going to the background, coming back and a released key, all empty here.
class CBaseScene : public engine::Scene {
public:
    static CBaseScene* create() { return engine::make<CBaseScene>(); }

    bool init() override;
    virtual void EnterBackGround() {}
    virtual void EnterForeGround() {}
    /// `event` is null when the host's back key calls it.
    virtual void onKeyReleased(int /*keyCode*/, engine::KeyListener* /*event*/) {}

    CBaseScene() = default;
};
