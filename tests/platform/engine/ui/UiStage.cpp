/*
 * Sets up and clears away the engine's shared state for widget tests, and turns finger gestures
 * into touch events. The constructor points the file search at a temporary folder and starts an
 * empty scene. Taps and drags are built from single touches, each sent to the director's
 * dispatcher and followed by a frame of 1/60 s.
 */
#include "UiStage.h"

#include <fstream>

#include "image/Image.h"
#include "render/TextureCache.h"
#include "storage/Files.h"

namespace engine::ui {

UiStage::UiStage() {
    Files::instance().setSearchPaths({_dir.path().string() + "/"});
    Director& director = Director::instance();
    director.setDesignSize(720, 1280, FitRule::Stretch);
    _scene = Scene::create();
    director.runWithScene(_scene);
    frame();
}

UiStage::~UiStage() {
    // These singletons outlive the stage, so anything left in them would reach the next test. The
    // pool is drained last, to free what the two calls before it let go.
    Director::instance().reset();
    TextureCache::instance().clear();
    drainReleasePool();
}

std::string UiStage::picture(const std::string& name, int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    // The cast comes first so that the product is worked out in size_t and not int. Alpha is 200
    // too.
    image.rgba.assign(static_cast<size_t>(width) * height * 4, 200);
    savePng(image, _dir.file(name));
    return name;
}

std::string UiStage::file(const std::string& name, const std::string& text) {
    std::ofstream(_dir.file(name)) << text;
    return name;
}

void UiStage::frame(int count) {
    for (int i = 0; i < count; ++i) Director::instance().frame(1.0f / 60, false);
}

void UiStage::touch(TouchPhase phase, float x, float y, int id) {
    Director::instance().eventDispatcher().dispatchTouches(phase, {TouchPoint{id, {x, y}}});
    frame();
}

void UiStage::down(float x, float y, int id) {
    touch(TouchPhase::Began, x, y, id);
}
void UiStage::move(float x, float y, int id) {
    touch(TouchPhase::Moved, x, y, id);
}
void UiStage::up(float x, float y, int id) {
    touch(TouchPhase::Ended, x, y, id);
}
void UiStage::cancel(float x, float y, int id) {
    touch(TouchPhase::Cancelled, x, y, id);
}

void UiStage::tap(float x, float y) {
    down(x, y);
    up(x, y);
}

void UiStage::drag(Vec2 from, Vec2 to, int steps, bool lift) {
    down(from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
        // From y 200 to 260 in three steps the moves land on 220, 240 and 260.
        Vec2 p = from + (to - from) * (float(i) / float(steps));
        move(p.x, p.y);
    }
    if (lift) up(to.x, to.y);
}

}  // namespace engine::ui
