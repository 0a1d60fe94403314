/*
 * Plays an animation by turning the elapsed fraction into a frame index. start remembers the
 * picture on show, update changes it when the index moves on, and stop can put it back.
 */
#include "actions/Animate.h"

#include <algorithm>

#include "scene/Sprite.h"

namespace engine {

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    _animation = animation;
    return initDuration(animation->getDuration());
}

void Animate::start(Node* target) {
    TimedAction::start(target);
    // Matches no index, so the first update sets even frame 0.
    _shown = -1;
    _original = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(target); sprite && sprite->getTexture()) {
        _original = SpriteFrame::create(sprite->getTexture(), sprite->getTextureRect());
    }
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    const auto& frames = _animation->getFrames();
    if (!sprite || frames.empty()) return;
    // Counts loops below 1 as one, as Animation::getDuration does.
    int loops = std::max(_animation->getLoops(), 1);
    int total = int(frames.size()) * loops;
    // A hair of slack, so that a frame's own delay shows the next frame despite rounding.
    int index = std::min(int(t * float(total) + 1e-4f), total - 1);
    if (index == _shown) return;
    _shown = index;
    // With 4 frames and 2 loops, t = 0.625 gives index 5, frame 1 of the second pass.
    sprite->setSpriteFrame(frames[size_t(index) % frames.size()]);
}

void Animate::stop() {
    if (auto* sprite = dynamic_cast<Sprite*>(_target); sprite && _animation->getRestoreOriginalFrame() && _original) {
        sprite->setSpriteFrame(_original);
    }
    TimedAction::stop();
}

}  // namespace engine
