#pragma once

#include "BaseScene.h"
#include "math/Geometry.h"

namespace engine::ui {
class Button;
}

namespace ns_common {

/// A plain scene with a close button and a layer named "weblayer" that hosts an in-app web page.
class InnerWebScene : public CBaseScene {
public:
    static InnerWebScene* create() { return engine::make<InnerWebScene>(); }
    bool init() override;
    /// Back and backspace close the page.
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;
    void BtnCallBack();

    static constexpr const char* kWebLayerName = "weblayer";

    InnerWebScene() = default;
};

/// The privacy-policy button, only when the host gives the policy's address.
engine::ui::Button* ComCreatePrivacyPolicy(engine::Node* parent, const char* picture, engine::Vec2 position,
                                           int zOrder);
/// Opens the policy page over the running scene.
void PrivacyPolicyCallBack();
/// Pushes an in-app web page showing `url`.
void openInAppPage(const std::string& url);

}  // namespace ns_common
