#pragma once

#include <functional>
#include <memory>
#include <string>

#include "render/Texture.h"

namespace engine {

/// Textures by path, found along the search paths. Loads can run off the frame. Clearing the cache drops only the
/// cache's own references: sprites and animations that hold a texture keep it whole. Engine thread only.
class TextureCache {
public:
    static TextureCache& instance();

    /// Loads now. Null, with one log line and a missed asset, when it is missing or damaged.
    Texture* addImage(const std::string& path);
    /// Decodes on a worker and calls `done` on the engine thread, once per request: with the texture, also when it
    /// was already cached, or with null when it failed. Requests dropped by `dropPendingLoads` never call back.
    void addImageAsync(const std::string& path, std::function<void(Texture*)> done);
    /// Forgets requests whose callbacks have not run yet.
    void dropPendingLoads();
    /// Blocks until every background load has finished and delivered its callback (the driver's `step`).
    void finishPendingLoads();
    int pendingLoads() const;

    /// The cached texture for a path, or null; never loads.
    Texture* find(const std::string& path) const;
    void add(const std::string& key, Texture* texture);
    void remove(const std::string& path);
    /// Reads the file again (it may have been rewritten) and caches the new texture; sprites that hold the old one
    /// keep it. Null, with the entry gone, when the file can no longer be loaded.
    Texture* reload(const std::string& path);
    /// Drops every cached texture that nothing else holds.
    void removeUnused();
    void clear();

private:
    TextureCache();
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
