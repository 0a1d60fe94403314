#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace drive {

/// The scenes and dialogs that the driver's `open` can show, by class name. Each area adds a file to this folder
/// that registers its screens with sample arguments and its mode preset:
///
///     static const drive::ScreenRegistration kHub("CategoryHubScene", [] { ... return true; });
///
/// An opener runs on the engine thread; it replaces the running scene (or adds a dialog above it) and returns
/// false when the screen could not be made.
class ScreenRegistry {
public:
    using Opener = std::function<bool()>;

    static ScreenRegistry& instance();
    void add(const std::string& name, Opener opener);
    /// Every name, sorted.
    std::vector<std::string> names() const;
    /// Null when the name is unknown.
    const Opener* find(const std::string& name) const;

    /// What a player's own way out of a screen lets go (a game's cached scene), which `open` lets go too before it
    /// shows the next screen: else a tour would keep every such game in memory, as no player does.
    void addLeaving(std::function<void()> leave);
    void leaveAll() const;

private:
    std::vector<std::pair<std::string, Opener>> _screens;
    std::vector<std::function<void()>> _leaving;
};

/// Registers a screen when the driver library loads.
struct ScreenRegistration {
    ScreenRegistration(const std::string& name, ScreenRegistry::Opener opener) {
        ScreenRegistry::instance().add(name, std::move(opener));
    }
};

/// Registers what leaving an area's screens lets go.
struct LeavingRegistration {
    explicit LeavingRegistration(std::function<void()> leave) {
        ScreenRegistry::instance().addLeaving(std::move(leave));
    }
};

/// Puts `scene` in place of the running one, or runs it when nothing runs yet: what most openers end with. False,
/// and nothing changes, without a scene.
bool showScene(engine::Scene* scene);

}  // namespace drive
