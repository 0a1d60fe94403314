#pragma once

#include "BaseScene.h"

class CBBLayer;

/// The BB game's scene, playing the current BB level.
class CBBScene : public CBaseScene {
public:
    static CBBScene* create() { return engine::make<CBBScene>(); }
    bool init() override;
    void EnterBackGround() override;
    void EnterForeGround() override;
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;
    CBBLayer* layer() const { return m_layer; }

private:
    CBBLayer* m_layer = nullptr;
};
