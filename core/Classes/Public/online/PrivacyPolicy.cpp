/*
 * Shows web pages inside the app, on a scene pushed over the running one. The privacy button's
 * touch leads to PrivacyPolicyCallBack, which reads the policy address again and hands it to
 * openInAppPage; that pushes an InnerWebScene and gives its page layer to pub_OpenUrl. The close
 * button and the back keys each pop the scene.
 */
#include "online/PrivacyPolicy.h"

#include "dialogs/DialogKit.h"
#include "glue/PubGlue.h"
#include "input/KeyListener.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "storage/Files.h"

namespace ns_common {

bool InnerWebScene::init() {
    if (!CBaseScene::init()) return false;
    engine::Size visible = engine::Director::instance().getVisibleSize();
    engine::ColorLayer* backdrop = engine::ColorLayer::create(engine::Color4B{0, 0, 0, 255});
    // The scene's black and the page's ground also fill the borders of a frame that keeps the design's aspect.
    backdrop->setFullScreenDrawing(true);
    addChild(backdrop, 0);
    auto* close = addButton(this, "update_info/no.png", {}, 0, 10, [this](int) { BtnCallBack(); });
    // Stays 0 when the button could not be made, and the page layer then takes that height too.
    // With a button 60 high in a view 1280 high, the button's centre is at 1240 and the page is
    // 1210 high, so the page ends at the button's lower edge.
    float closeHeight = 0;
    if (close) {
        engine::Size size = close->getContentSize();
        close->setPosition(visible.width - size.width / 2 - 10, visible.height - size.height / 2 - 10);
        closeHeight = size.height;
    }
    // The page's own ground, which is all that shows of the layer beside the page.
    engine::ColorLayer* web = engine::ColorLayer::create(engine::Color4B{250, 247, 240, 255}, visible.width,
                                                         visible.height - closeHeight - 10);
    web->setFullScreenDrawing(true);
    web->setAnchorPoint({0, 0});
    web->setPosition(0, 0);
    web->setName(kWebLayerName);
    addChild(web, 1);
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    return true;
}

void InnerWebScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode == engine::kKeyBack || keyCode == engine::kKeyBackspace) engine::Director::instance().popScene();
}

void InnerWebScene::BtnCallBack() {
    engine::Director::instance().popScene();
}

engine::ui::Button* ComCreatePrivacyPolicy(engine::Node* parent, const char* picture, engine::Vec2 position,
                                           int zOrder) {
    if (!parent || PUB_GetPrivacyPolicyUrl().empty()) return nullptr;
    // A picture that is null, empty or not among the files gives way to the default one.
    std::string path =
        picture && *picture && engine::Files::instance().exists(picture) ? picture : "privacy_policy.png";
    return addButton(parent, path, position, 0, zOrder, [](int) { PrivacyPolicyCallBack(); });
}

void openInAppPage(const std::string& url) {
    InnerWebScene* scene = InnerWebScene::create();
    if (!scene) return;
    engine::Director::instance().pushScene(scene);
    // The layer is found by the name that init gave it, so both must use kWebLayerName.
    pub_OpenUrl(url, false, scene->getChildByName(InnerWebScene::kWebLayerName));
}

void PrivacyPolicyCallBack() {
    std::string url = PUB_GetPrivacyPolicyUrl();
    if (!url.empty()) openInAppPage(url);
}

}  // namespace ns_common
