#include "HostOverlay.h"

#include "base/Log.h"

namespace host {

// Until the window has an overlay to draw them in, toasts and the question go to the log.
void HostOverlay::showToast(const std::string& text) { ENGINE_LOG("toast: %s", text.c_str()); }

void HostOverlay::askToQuit() { ENGINE_LOG("the app asks whether to quit"); }

void HostOverlay::quit() {}

}  // namespace host
