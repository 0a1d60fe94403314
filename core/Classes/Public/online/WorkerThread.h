#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CSWL_Signal;

namespace ns_common {

/// A worker thread that can be stopped without waiting forever. A stop wakes the body's sleep and every name lookup,
/// connect, send and receive that the body is blocked in (they fail as a dropped connection does), so a worker waiting
/// on a silent server or resolver ends at once. A thread that calls the host may be held inside the Java VM for good
/// once the VM has shut down; at exit such a thread is let go rather than joined. A thread let go may wake at any later
/// moment, even while the process exits, so its owner and everything its body reaches are made once and never
/// destroyed.
class WorkerThread {
public:
    WorkerThread() = default;
    ~WorkerThread() { stop(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Starts `body(*this)` unless a thread runs; the body loops while `running()` and sleeps through `sleepFor`.
    void start(std::function<void(WorkerThread&)> body);
    /// On the worker's own thread, whether that thread may go on: false once a stop has asked it to end, also
    /// after it was let go and the worker started again. Elsewhere, whether the worker runs.
    bool running() const;
    bool started() const { return _thread.joinable(); }
    /// Sleeps up to `duration`, less when the worker is asked to stop.
    void sleepFor(std::chrono::milliseconds duration);
    /// Asks the body to end and waits up to the stop wait for it; a thread that does not end in time is let go. True
    /// only when no thread this worker started may still run its body: false while the thread just let go, or one
    /// that an earlier stop let go (which is not waited for again), has not ended, so that the owner is kept for it.
    bool stop();
    /// The longest a stop waits for a body to end: `kStopWait` unless a check sets another.
    static void setStopWait(std::chrono::milliseconds wait);
    static constexpr std::chrono::milliseconds kStopWait{10000};

private:
    // One for each thread started: a thread let go keeps its own, so a later start gives it no new life.
    struct Shared {
        std::mutex lock;
        std::condition_variable changed;
        const WorkerThread* owner = nullptr;
        std::atomic<bool> stopAsked{false};
        bool finished = false;
        std::shared_ptr<CSWL_Signal> sockets;
    };
    static thread_local Shared* s_ownThread;  // set on each worker's thread, for its whole life
    Shared* ownThread() const { return s_ownThread && s_ownThread->owner == this ? s_ownThread : nullptr; }

    std::atomic<bool> _running{false};
    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
    std::thread _thread;
    // The state of each thread let go that had not ended at the last stop.
    std::vector<std::shared_ptr<Shared>> _letGo;
};

/// Stops every worker of the online services, while the host can still answer their last calls. The application
/// calls it when it ends.
void stopOnlineWorkers();

}  // namespace ns_common
