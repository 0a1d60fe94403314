/*
 * Decodes a list of pictures on up to four threads and later turns the results into cached
 * textures. start() resolves the names to files and launches the workers, which fill in the shared
 * State; adopt() waits for them and creates the textures on the calling thread.
 */
#include "StartPictures.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include "image/Image.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "storage/Files.h"

namespace {

// The home screen's largest picture takes as long as several small ones, so a few workers suffice.
constexpr size_t kMostWorkers = 4;

}  // namespace

struct StartPictures::State {
    struct Picture {
        std::string name;
        std::string file;
        std::optional<engine::PremultipliedImage> pixels;
        std::vector<engine::Image> smallerLevels;
    };
    // Workers hold references to the elements, so the vector may change only while no worker runs;
    // start() and adopt() join first.
    std::vector<Picture> pictures;
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;

    void decodeAll() {
        // Each fetch hands out an index once, so no two workers touch the same picture and no lock
        // is needed. With three pictures and two workers, 0, 1 and 2 are decoded, then 3 and 4 end
        // the loops.
        for (size_t i = next++; i < pictures.size(); i = next++) {
            Picture& picture = pictures[i];
            auto bytes = engine::Files::instance().read(picture.file);
            // A picture that fails here keeps empty pixels, by which adopt() skips it.
            if (!bytes) continue;
            if (auto image = engine::decodeImage(bytes->data(), bytes->size())) {
                picture.pixels = engine::premultiplyAlpha(std::move(*image));
                picture.smallerLevels = engine::Texture::smallerLevels(picture.pixels->image);
            }
        }
    }

    void join() {
        for (std::thread& worker : workers) worker.join();
        // Emptying the list makes a second join() harmless; joining a finished std::thread twice
        // would throw.
        workers.clear();
    }
};

StartPictures::StartPictures() : _state(std::make_shared<State>()) {}

StartPictures::~StartPictures() {
    // Destroying a std::thread that is still joinable ends the program.
    _state->join();
}

void StartPictures::start(const std::vector<std::string>& names) {
    State& s = *_state;
    s.join();
    s.pictures.clear();
    s.next = 0;
    for (const std::string& name : names) {
        std::string file = engine::Files::instance().fullPath(name);
        if (!file.empty()) s.pictures.push_back({name, std::move(file), std::nullopt, {}});
    }
    const size_t count = std::min(kMostWorkers, s.pictures.size());
    for (size_t i = 0; i < count; ++i) s.workers.emplace_back([state = _state] { state->decodeAll(); });
}

void StartPictures::adopt() {
    State& s = *_state;
    s.join();
    auto& cache = engine::TextureCache::instance();
    for (State::Picture& picture : s.pictures) {
        // The cache test also covers a name listed twice: the second entry finds the first one's
        // texture.
        if (!picture.pixels || cache.find(picture.name)) continue;
        if (engine::Files::instance().fullPath(picture.name) != picture.file) continue;
        if (engine::Texture* texture =
                engine::Texture::create(std::move(*picture.pixels), std::move(picture.smallerLevels))) {
            texture->setPath(picture.name);
            cache.add(picture.name, texture);
        }
    }
    s.pictures.clear();
}
