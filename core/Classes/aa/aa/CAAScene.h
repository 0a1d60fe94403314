#pragma once

#include "BaseScene.h"

class CAALayer;

/// The AA game's scene, playing the current level of the set the chooser picked.
class CAAScene : public CBaseScene {
public:
    static CAAScene* create(int unused) { return engine::make<CAAScene>(unused); }
    virtual bool init(int unused);
    void EnterBackGround() override;
    void EnterForeGround() override;
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;

    CAALayer* layer() const { return m_layer; }

private:
    CAALayer* m_layer = nullptr;
};
