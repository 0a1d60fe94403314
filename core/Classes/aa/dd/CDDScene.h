#pragma once

#include "BaseScene.h"

class CDDLayer;

/// The DD game's scene, playing the current level of the DD set chosen.
class CDDScene : public CBaseScene {
public:
    static CDDScene* create() { return engine::make<CDDScene>(); }
    bool init() override;
    void EnterBackGround() override;
    void EnterForeGround() override;
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;
    CDDLayer* layer() const { return m_layer; }

private:
    CDDLayer* m_layer = nullptr;
};
