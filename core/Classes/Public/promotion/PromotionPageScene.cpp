/*
 * Wraps a page from a caller's factory in a scene that the back keys pop. The factory runs after
 * the base set-up, and the key listener is added only once there is a page to leave.
 */
#include "promotion/PromotionPageScene.h"

#include "input/KeyListener.h"
#include "scene/Director.h"
#include "scene/Layer.h"

namespace ns_common {

bool PromotionPageScene::initWithPage(const std::function<engine::Layer*()>& makePage) {
    if (!CBaseScene::init()) return false;
    engine::Layer* page = makePage();
    if (!page) return false;
    addChild(page);
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    return true;
}

void PromotionPageScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode == engine::kKeyBack || keyCode == engine::kKeyBackspace) engine::Director::instance().popScene();
}

}  // namespace ns_common
