/*
 * Keeps a locked list of tasks that other threads add to and that a drain empties and runs in
 * order.
 */
#include "base/EngineThread.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex queueLock;
std::vector<std::function<void()>>& queue() {
    static auto* tasks = new std::vector<std::function<void()>>;
    return *tasks;
}
std::thread::id engineThread;

}  // namespace

void runOnEngineThread(std::function<void()> task) {
    std::lock_guard lock(queueLock);
    queue().push_back(std::move(task));
}

void drainEngineThread() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(queueLock);
        // Tasks run after the lock is let go, so one may queue another; that one waits for the
        // next drain.
        tasks.swap(queue());
    }
    for (auto& task : tasks) task();
}

void markEngineThread() {
    engineThread = std::this_thread::get_id();
}

bool isEngineThread() {
    return std::this_thread::get_id() == engineThread;
}

}  // namespace engine
