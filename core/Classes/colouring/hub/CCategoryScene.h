#pragma once

#include "BaseScene.h"

/// The colouring book's hub: mode 0 a fresh entry, 1 back to the works, 2 back to the packaged pictures. With
/// `guideDone` 0 it shows the first-run guide instead.
class CCategoryScene : public CBaseScene {
public:
    static CCategoryScene* create(int mode, int guideDone, bool showAd) {
        return engine::make<CCategoryScene>(mode, guideDone, showAd);
    }
    virtual bool init(int mode, int guideDone, bool showAd);
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;

    CCategoryScene() = default;
};
