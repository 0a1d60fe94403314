#pragma once

#include <string>
#include <vector>

#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "support/TempDir.h"

namespace engine::ui {

/// A running scene without a window, pictures made on the spot, and fingers: what the widget tests stand on.
class UiStage {
public:
    UiStage();
    ~UiStage();

    Scene* scene() const { return _scene; }
    /// A solid picture of that size in the search paths; returns its name.
    std::string picture(const std::string& name, int width, int height);
    /// A text file in the search paths.
    std::string file(const std::string& name, const std::string& text);

    void frame(int count = 1);
    void down(float x, float y, int id = 0);
    void move(float x, float y, int id = 0);
    void up(float x, float y, int id = 0);
    void cancel(float x, float y, int id = 0);
    void tap(float x, float y);
    /// A finger from one point to another in `steps` moves, a frame after each.
    void drag(Vec2 from, Vec2 to, int steps, bool lift = true);

private:
    void touch(TouchPhase phase, float x, float y, int id);

    support::TempDir _dir;
    Scene* _scene = nullptr;
};

}  // namespace engine::ui
