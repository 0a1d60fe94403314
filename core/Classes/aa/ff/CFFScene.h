/*
 * Declares a scene that holds one CFFLayer, set by init; until init has succeeded, layer() returns
 * null and key events must not arrive.
 */
#pragma once

#include "BaseScene.h"

class CFFLayer;

/// The FF game's scene, playing the current level.
class CFFScene : public CBaseScene {
public:
    static CFFScene* create() { return engine::make<CFFScene>(); }
    bool init() override;
    void EnterBackGround() override;
    void EnterForeGround() override;
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;
    CFFLayer* layer() const { return m_layer; }

private:
    CFFLayer* m_layer = nullptr;
};
