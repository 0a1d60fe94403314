/*
 * Draws the outgoing scene under a rectangle of the fade colour whose alpha climbs to full at half
 * the duration, and at that point tells the director once.
 */
#include "scene/FadeTransition.h"

#include <algorithm>

#include "render/Renderer.h"
#include "scene/Director.h"

namespace engine {

bool FadeTransition::init(float seconds, Scene* next, Color3B color) {
    if (!next || !Scene::init()) return false;
    _next = next;
    _seconds = std::max(seconds, 0.f);
    _fadeColor = color;
    return true;
}

void FadeTransition::onEnter() {
    Scene::onEnter();
    _elapsed = 0;
    _halfway = false;
    scheduleUpdate();
}

void FadeTransition::update(float dt) {
    _elapsed += dt;
    if (!_halfway && _elapsed >= _seconds / 2) {
        _halfway = true;
        Director::instance().transitionHalfway(this);
    }
}

void FadeTransition::visit(Renderer& renderer, const Transform& parent) {
    if (_outgoing) _outgoing->visit(renderer, parent);
    float half = _seconds / 2;
    // With 2 seconds, 0.5 elapsed gives t = 0.5 and alpha 127; a zero duration counts as fully
    // covered, which also avoids dividing by zero.
    float t = half > 0 ? std::min(1.f, _elapsed / half) : 1.f;
    const Size& size = getContentSize();
    renderer.setFullFrame(true);
    renderer.drawRect(parent, {0, 0, size.width, size.height},
                      Color4B(_fadeColor, static_cast<unsigned char>(255 * t)));
    renderer.setFullFrame(false);
}

}  // namespace engine
