#pragma once

#include <functional>
#include <memory>

namespace engine {

/// The app's object. The engine makes it through the registered factory once the GL context exists, then calls
/// `launched`; the background and foreground hooks follow the window (minimise, close) or the driver. Engine thread.
class Application {
public:
    virtual ~Application() = default;

    /// Builds the first scene. False stops the start.
    virtual bool launched() = 0;
    virtual void enteredBackground() {}
    virtual void enteringForeground() {}

    /// The one application, or null before it is made.
    static Application* instance();

    using Factory = std::function<std::unique_ptr<Application>()>;
    /// The core sets this from its library-load hook.
    static void setFactory(Factory factory);
    /// Makes the application through the factory; null when none is set. Called by the loop.
    static Application* createFromFactory();
    /// Destroys it (at a clean exit).
    static void destroy();

protected:
    Application();
};

}  // namespace engine
