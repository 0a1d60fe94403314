#pragma once

#include <map>
#include <string>

#include "actions/Animation.h"

namespace engine {

/// Animations by name. Clearing the texture cache does not touch them. Engine thread only.
class AnimationCache {
public:
    static AnimationCache& instance();

    void add(const std::string& name, Animation* animation);
    /// Null when there is none under that name.
    Animation* get(const std::string& name) const;
    void remove(const std::string& name);
    void clear();

private:
    AnimationCache() = default;
    std::map<std::string, Handle<Animation>> _animations;
};

}  // namespace engine
