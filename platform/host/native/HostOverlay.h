#pragma once

#include <string>

namespace host {

/// What the desktop host shows above the scene, in place of a phone's own screens: short toasts, and the question
/// whether to quit. Any thread; the work is handed to the engine thread.
class HostOverlay {
public:
    /// A short message near the bottom of the window for a few seconds. Newer toasts push older ones up.
    static void showToast(const std::string& text);
    /// Asks whether to quit; yes ends the app as closing the window does, no (or the back key) closes the question.
    static void askToQuit();
    /// Ends the app as closing the window does.
    static void quit();

    /// How long a toast stays, in seconds of game time.
    static constexpr float kToastSeconds = 3.0f;
};

}  // namespace host
