/*
 * Keeps screen openers by name and the hooks that let screens go, and puts scenes on display for
 * the openers.
 */
#include "screens/ScreenRegistry.h"

#include <algorithm>

#include "scene/Director.h"

namespace drive {

ScreenRegistry& ScreenRegistry::instance() {
    // Built on the first call, so registrations made by static objects in other files work in
    // whatever order those files initialise.
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::add(const std::string& name, Opener opener) {
    // A name registered twice keeps one entry, with the later opener.
    for (auto& [known, existing] : _screens) {
        if (known == name) {
            existing = std::move(opener);
            return;
        }
    }
    _screens.emplace_back(name, std::move(opener));
}

std::vector<std::string> ScreenRegistry::names() const {
    std::vector<std::string> names;
    for (const auto& screen : _screens) names.push_back(screen.first);
    std::sort(names.begin(), names.end());
    return names;
}

const ScreenRegistry::Opener* ScreenRegistry::find(const std::string& name) const {
    for (const auto& screen : _screens) {
        // The pointer leads into the vector, so a later add that grows it leaves the pointer
        // dangling.
        if (screen.first == name) return &screen.second;
    }
    return nullptr;
}

void ScreenRegistry::addLeaving(std::function<void()> leave) {
    _leaving.push_back(std::move(leave));
}

void ScreenRegistry::leaveAll() const {
    for (const auto& leave : _leaving) leave();
}

bool showScene(engine::Scene* scene) {
    if (!scene) return false;
    auto& director = engine::Director::instance();
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    return true;
}

}  // namespace drive
