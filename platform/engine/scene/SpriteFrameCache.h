#pragma once

#include <map>
#include <string>

#include "scene/SpriteFrame.h"

namespace engine {

/// Sprite frames by name. Frames of whole images are made on demand by path. Engine thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    void add(const std::string& name, SpriteFrame* frame);
    /// The frame under that name; else a frame of the whole image at that path, cached; null when neither exists.
    SpriteFrame* get(const std::string& name);
    /// Only what was added or made before; never loads.
    SpriteFrame* find(const std::string& name) const;
    void remove(const std::string& name);
    /// Drops frames that nothing else holds.
    void removeUnused();
    void clear();

private:
    SpriteFrameCache() = default;
    std::map<std::string, Handle<SpriteFrame>> _frames;
};

}  // namespace engine
