#pragma once

#include "BaseScene.h"
#include "input/KeyListener.h"

/// Puts a ball game's white play layer on its scene and hands the scene's keys to the scene's `onKeyReleased`, as
/// each of the four games' scenes starts. Null when the layer cannot be made.
template <class Layer>
Layer* addShooterLayer(CBaseScene* scene) {
    Layer* layer = Layer::create({255, 255, 255, 255});
    if (!layer) return nullptr;
    scene->addChild(layer);
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [scene, keys](int key) { scene->onKeyReleased(key, keys); };
    scene->addKeyListener(keys);
    return layer;
}

/// The keys that a ball game's scene hands to its layer: the back key and the one after it.
inline bool isShooterBackKey(int keyCode) {
    return keyCode == engine::kKeyBack || keyCode == engine::kKeyBackspace;
}
