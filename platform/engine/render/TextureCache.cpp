/*
 * Keeps one texture per path and loads it either at once or through a single background worker. An
 * asynchronous request is noted under its path and the path queued; the worker decodes it and
 * posts a task to the engine thread, which makes the texture, stores it and runs the callbacks
 * waiting for that path. The map, the waiting callbacks and the generation are touched on the
 * engine thread alone, so only the queue and its in-flight count are guarded by the mutex.
 */
#include "render/TextureCache.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "base/EngineThread.h"
#include "base/Log.h"

namespace engine {
namespace {

// `loadImage` has logged and counted a picture that failed.
template <class Pixels>
Texture* fromImage(const std::string& path, std::optional<Pixels> image) {
    Texture* texture = image ? Texture::create(std::move(*image)) : nullptr;
    if (texture) texture->setPath(path);
    return texture;
}

// Decoded and premultiplied on a loader thread, so that the engine thread only makes the texture.
std::optional<PremultipliedImage> loadPremultiplied(const std::string& path) {
    std::optional<Image> image = loadImage(path);
    if (!image) return std::nullopt;
    return premultiplyAlpha(std::move(*image));
}

}  // namespace

struct TextureCache::State {
    // Each handle holds one reference, which `removeUnused` counts on.
    std::map<std::string, Handle<Texture>> textures;

    // Background loads: the worker decodes, the engine thread makes the texture and calls back.
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable settled;
    std::deque<std::string> queue;
    // Paths queued or being decoded; it falls only after the delivery task has been posted.
    int inFlight = 0;
    bool workerStarted = false;
    // Callbacks belong to the generation they were asked in; dropping starts a new one.
    unsigned generation = 0;
    std::multimap<std::string, std::pair<unsigned, std::function<void(Texture*)>>> waiting;
    // Requests whose delivery task has not reached them yet, dropped ones included.
    int undelivered = 0;
};

TextureCache& TextureCache::instance() {
    // Never destroyed: its worker may still be decoding at exit.
    static auto* cache = new TextureCache;
    return *cache;
}

TextureCache::TextureCache() : _state(std::make_unique<State>()) {}

Texture* TextureCache::addImage(const std::string& path) {
    if (Texture* cached = find(path)) return cached;
    Texture* texture = fromImage(path, loadImage(path));
    // A failure is not stored, so the next call tries the file again.
    if (texture) _state->textures[path] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture*)> done) {
    auto& s = *_state;
    unsigned generation = s.generation;
    ++s.undelivered;
    if (Texture* cached = find(path)) {
        // Still through the queue, so that every callback comes from the frame, never from inside this call.
        Handle<Texture> keep(cached);
        runOnEngineThread([this, keep, generation, done = std::move(done)] {
            --_state->undelivered;
            if (generation == _state->generation && done) done(keep);
        });
        return;
    }
    // Requests for a path already waiting join its load: three calls for one path decode it once
    // and run three callbacks.
    bool first = s.waiting.count(path) == 0;
    s.waiting.emplace(path, std::make_pair(generation, std::move(done)));
    if (!first) return;
    std::lock_guard lock(s.mutex);
    s.queue.push_back(path);
    ++s.inFlight;
    if (!s.workerStarted) {
        s.workerStarted = true;
        std::thread([this] {
            auto& st = *_state;
            std::unique_lock lock(st.mutex);
            for (;;) {
                st.wake.wait(lock, [&] { return !st.queue.empty(); });
                std::string next = st.queue.front();
                st.queue.pop_front();
                // Decoding runs unlocked, so that the engine thread can queue more paths
                // meanwhile.
                lock.unlock();
                auto image = std::make_shared<std::optional<PremultipliedImage>>(loadPremultiplied(next));
                runOnEngineThread([this, next, image] {
                    auto& es = *_state;
                    // `addImage` may have cached this path during the decoding; that texture is
                    // kept and the decoded pixels are dropped.
                    Texture* texture = find(next);
                    if (!texture) {
                        texture = fromImage(next, std::move(*image));
                        if (texture) es.textures[next] = texture;
                    }
                    // Holds the texture through the callbacks, as one of them may clear the cache.
                    Handle<Texture> keep(texture);
                    auto range = es.waiting.equal_range(next);
                    std::vector<std::pair<unsigned, std::function<void(Texture*)>>> callbacks;
                    for (auto it = range.first; it != range.second; ++it) callbacks.push_back(std::move(it->second));
                    // Taken out before any callback runs, since a callback may ask for the same
                    // path again and change `waiting`.
                    es.waiting.erase(range.first, range.second);
                    for (auto& [generation, done] : callbacks) {
                        --es.undelivered;
                        // A request made in generation 0 is skipped once a drop has made it 1, yet
                        // still leaves the count above.
                        if (generation == es.generation && done) done(keep);
                    }
                });
                lock.lock();
                --st.inFlight;
                st.settled.notify_all();
            }
        }).detach();
    }
    s.wake.notify_one();
}

void TextureCache::dropPendingLoads() {
    // Nothing is cancelled: queued paths are still decoded and their textures cached, only the
    // callbacks are skipped.
    ++_state->generation;
}

void TextureCache::finishPendingLoads() {
    auto& s = *_state;
    {
        std::unique_lock lock(s.mutex);
        // The worker posts each delivery before it lowers `inFlight`, so at zero every delivery is
        // already posted and the drain below can run it.
        s.settled.wait(lock, [&] { return s.inFlight == 0; });
    }
    drainEngineThread();
}

int TextureCache::pendingLoads() const {
    return _state->undelivered;
}

Texture* TextureCache::find(const std::string& path) const {
    auto it = _state->textures.find(path);
    return it == _state->textures.end() ? nullptr : it->second.get();
}

void TextureCache::add(const std::string& key, Texture* texture) {
    if (texture) _state->textures[key] = texture;
}

void TextureCache::remove(const std::string& path) {
    _state->textures.erase(path);
}

Texture* TextureCache::reload(const std::string& path) {
    // Removed first, or `addImage` would return the cached texture without reading the file.
    remove(path);
    return addImage(path);
}

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own handle.
    std::erase_if(_state->textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::clear() {
    _state->textures.clear();
}

}  // namespace engine
