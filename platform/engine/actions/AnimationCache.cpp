/*
 * Keeps one process-wide table of named animations, held by handles until replaced, removed or
 * cleared.
 */
#include "actions/AnimationCache.h"

namespace engine {

AnimationCache& AnimationCache::instance() {
    // Never deleted, so its destructor does not run at exit.
    static auto* cache = new AnimationCache;
    return *cache;
}

void AnimationCache::add(const std::string& name, Animation* animation) {
    // Replaces an existing entry; null leaves it alone.
    if (animation) _animations[name] = animation;
}

Animation* AnimationCache::get(const std::string& name) const {
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second.get();
}

void AnimationCache::remove(const std::string& name) {
    _animations.erase(name);
}

void AnimationCache::clear() {
    _animations.clear();
}

}  // namespace engine
