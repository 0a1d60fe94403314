#pragma once

#include "scene/ColorLayer.h"

/// A card showing the code to scan for the app, with a close button.
class CScanQRCodeLayer : public engine::ColorLayer {
public:
    static CScanQRCodeLayer* create() { return engine::make<CScanQRCodeLayer>(); }
    bool init() override;

private:
    /// The card, its close button and the code.
    void CreateBoxImg();
    void TouchEventCloseBtn();
};
