/*
 * Keeps the one application, which the registered factory makes on request and `destroy` frees.
 */
#include "app/Application.h"

namespace engine {
namespace {

Application::Factory& factory() {
    // Made on first use, so a library-load hook can set it whatever the order of static
    // initialisation.
    static auto* made = new Application::Factory;
    return *made;
}

std::unique_ptr<Application>& current() {
    static auto* app = new std::unique_ptr<Application>;
    return *app;
}

Application* creating = nullptr;

}  // namespace

Application::Application() {
    // Reachable from its own constructor, as the app's start-up code expects.
    creating = this;
}

Application* Application::instance() {
    return current() ? current().get() : creating;
}

void Application::setFactory(Factory made) {
    factory() = std::move(made);
}

Application* Application::createFromFactory() {
    if (current()) return current().get();
    if (!factory()) return nullptr;
    current() = factory()();
    // Needed even when the factory returned null, or `instance` could give a dead object.
    creating = nullptr;
    return current().get();
}

void Application::destroy() {
    // `reset` nulls the pointer before deleting, so `instance` gives null during the destructor.
    current().reset();
    creating = nullptr;
}

}  // namespace engine
