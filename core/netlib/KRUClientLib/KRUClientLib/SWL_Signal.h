#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

/// A one-way signal between threads: raised once, from any thread, and raised for good; a wait on it wakes at once.
/// A worker thread installs one as its stop signal (`CSWL_StopScope`): raising it makes the blocking waits of the
/// socket library on that thread give up at once (connects, sends, receives, the system resolver's lookups, the own
/// DNS client's replies, the address-record race), and every later one fail at once. Waits on a thread without a stop
/// signal behave as before.
class CSWL_Signal {
public:
    CSWL_Signal();
    ~CSWL_Signal();
    CSWL_Signal(const CSWL_Signal&) = delete;
    CSWL_Signal& operator=(const CSWL_Signal&) = delete;

    void Raise();
    bool Raised() const { return m_raised; }
    /// Readable once raised; -1 when no pipe could be made (then waits look at the flag between short slices).
    int Fd() const { return m_pipe[0]; }

private:
    std::atomic<bool> m_raised{false};
    int m_pipe[2] = {-1, -1};
};

/// Installs `signal` as the calling thread's stop signal for the life of the scope.
class CSWL_StopScope {
public:
    explicit CSWL_StopScope(std::shared_ptr<CSWL_Signal> signal);
    ~CSWL_StopScope();
    CSWL_StopScope(const CSWL_StopScope&) = delete;
    CSWL_StopScope& operator=(const CSWL_StopScope&) = delete;

private:
    std::shared_ptr<CSWL_Signal> m_previous;
};

/// The calling thread's stop signal, or null.
CSWL_Signal* SWL_ThreadStop();
/// True when the calling thread has been asked to stop.
bool SWL_Stopped();
/// Waits up to `ms` (negative: without end) for `events` on `fd` (-1: none, a plain sleep), or for the thread's stop.
/// The poll result (1 ready, 0 time-out), or -2 when the thread was asked to stop.
int SWL_WaitFor(int fd, short events, int ms);
/// Waits up to `ms` (negative: without end) for `signal`: 1 raised, 0 time-out, -2 when the thread was asked to stop.
int SWL_WaitForSignal(const CSWL_Signal& signal, int ms);

/// Runs a call that cannot be woken so that a stop still ends the wait for it: on a thread with a stop signal the call
/// runs on a thread of its own, and a stop gives up on it at once with `stopped`; the call left behind ends in its own
/// time and drops its result. `call` owns all it uses, since it may outlive the caller. On a thread without a stop
/// signal, or when no thread can be had, the call runs in place; a stopping thread starts none.
template <class Result>
Result SWL_CallBesideStop(std::function<Result()> call, Result stopped) {
    if (!SWL_ThreadStop()) return call();
    if (SWL_Stopped()) return stopped;
    // What the call and the thread waiting for it share; whoever is last drops it.
    struct Pending {
        std::mutex lock;
        CSWL_Signal done;
        Result result;
    };
    auto pending = std::make_shared<Pending>();
    try {
        std::thread([pending, call] {
            Result result = call();
            std::lock_guard hold(pending->lock);
            pending->result = std::move(result);
            pending->done.Raise();
        }).detach();
    } catch (const std::system_error&) {
        return call();
    }
    if (SWL_WaitForSignal(pending->done, -1) != 1) return stopped;
    std::lock_guard hold(pending->lock);
    return std::move(pending->result);
}
