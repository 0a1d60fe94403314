/*
 * Fills an animation's frame list, always through addFrame, which skips nulls.
 */
#include "actions/Animation.h"

#include "scene/SpriteFrameCache.h"

namespace engine {

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delay, int loops) {
    // Skipped nulls shorten the duration: three entries, one null, at 0.1 s last 0.2 s a loop.
    for (SpriteFrame* frame : frames) addFrame(frame);
    _delay = delay;
    _loops = loops;
    return true;
}

bool Animation::addFrameWithFile(const std::string& path) {
    SpriteFrame* frame = SpriteFrameCache::instance().get(path);
    if (!frame) return false;
    addFrame(frame);
    return true;
}

void Animation::addFrame(SpriteFrame* frame) {
    if (frame) _frames.emplace_back(frame);
}

}  // namespace engine
