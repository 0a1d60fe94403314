#pragma once

#include <functional>

#include "BaseScene.h"

namespace engine {
class Layer;
}

namespace ns_common {

/// A scene that holds one promotion page and is left with the back keys; the earn-coins and invite pages are both.
class PromotionPageScene : public CBaseScene {
public:
    void EnterBackGround() override {}
    void EnterForeGround() override {}
    /// The back key and backspace pop the scene.
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;

protected:
    /// The base scene's set-up, then the page that `makePage` builds (false when it cannot be built), then a
    /// keyboard listener for the back keys.
    bool initWithPage(const std::function<engine::Layer*()>& makePage);
};

}  // namespace ns_common
