#pragma once

#include <functional>

namespace engine {

/// Queues `task` for the engine thread; it runs at the start of the next frame, in the order queued. Any thread.
void runOnEngineThread(std::function<void()> task);

/// Runs every task queued so far. The director calls this once a frame, before updates; tests call it to step.
void drainEngineThread();

/// Marks the calling thread as the engine thread. The host's run loop calls it once, before the first frame.
void markEngineThread();
bool isEngineThread();

}  // namespace engine
