/*
 * Looks frames up by name and, when none is found, loads the image at that path and keeps a frame
 * of the whole image, so that the next call for the name finds it.
 */
#include "scene/SpriteFrameCache.h"

#include "render/TextureCache.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance() {
    static auto* cache = new SpriteFrameCache;
    return *cache;
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    // A null frame is ignored and leaves the name as it was; a name already present gets the new
    // frame.
    if (frame) _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) {
    if (SpriteFrame* frame = find(name)) return frame;
    Texture* texture = TextureCache::instance().addImage(name);
    if (!texture) return nullptr;
    SpriteFrame* frame =
        SpriteFrame::create(texture, {0, 0, float(texture->pixelsWide()), float(texture->pixelsHigh())});
    add(name, frame);
    return frame;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::remove(const std::string& name) {
    _frames.erase(name);
}

void SpriteFrameCache::removeUnused() {
    // A count of 1 is the map's own handle; a frame that is also held elsewhere counts 2 or more
    // and stays.
    std::erase_if(_frames, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void SpriteFrameCache::clear() {
    _frames.clear();
}

}  // namespace engine
