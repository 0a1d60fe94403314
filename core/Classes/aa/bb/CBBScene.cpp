#include "CBBScene.h"

#include "CBBLayer.h"
#include "input/KeyListener.h"
#include "shared/ShooterNames.h"
#include "shared/ShooterScenes.h"

bool CBBScene::init() {
    if (!CBaseScene::init()) return false;
    m_layer = CBBLayer::create({255, 255, 255, 255});
    if (!m_layer) return false;
    addChild(m_layer);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    return true;
}

void CBBScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode != 6 && keyCode != 7) return;
    if (m_layer->HasGuide()) {
        m_layer->GuideCallback(getChildByName(g_pOverLayerName) != nullptr);
    } else {
        GoShooterHome();
    }
}
