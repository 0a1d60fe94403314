#pragma once

#include "BaseScene.h"

/// The scene of the colouring canvas (or of its tutorial when `normal` is 0).
class DrawPicScene : public CBaseScene {
public:
    static DrawPicScene* create(int type, int id, int variant, int normal) {
        return engine::make<DrawPicScene>(type, id, variant, normal);
    }
    virtual bool init(int type, int id, int variant, int normal);
    void EnterBackGround() override;
    void EnterForeGround() override;
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;

    DrawPicScene() = default;
};
