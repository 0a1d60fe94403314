#pragma once

#include <atomic>
#include <memory>

/// Makes the blocking waits of the socket library give up at once: connects, sends, receives, the own DNS client's
/// replies and the address-record race. A worker thread installs its signal for as long as it runs; raising the
/// signal (from any thread) wakes every wait of that thread, and every later one fails at once. Waits on a thread
/// without a signal behave as before.
class CSWL_StopSignal {
public:
    CSWL_StopSignal();
    ~CSWL_StopSignal();
    CSWL_StopSignal(const CSWL_StopSignal&) = delete;
    CSWL_StopSignal& operator=(const CSWL_StopSignal&) = delete;

    /// Wakes the waits now and for good. Safe from any thread, and more than once.
    void Raise();
    bool Raised() const { return m_raised; }
    /// Readable once raised; -1 when no pipe could be made (then the waits only see the flag between slices).
    int Fd() const { return m_pipe[0]; }

private:
    std::atomic<bool> m_raised{false};
    int m_pipe[2] = {-1, -1};
};

/// Installs `signal` as the calling thread's for the life of the scope.
class CSWL_StopScope {
public:
    explicit CSWL_StopScope(std::shared_ptr<CSWL_StopSignal> signal);
    ~CSWL_StopScope();
    CSWL_StopScope(const CSWL_StopScope&) = delete;
    CSWL_StopScope& operator=(const CSWL_StopScope&) = delete;

private:
    std::shared_ptr<CSWL_StopSignal> m_previous;
};

/// The calling thread's signal, or null.
CSWL_StopSignal* SWL_ThreadStop();
/// True when the calling thread has been asked to stop.
bool SWL_Stopped();
/// Waits up to `ms` (negative: without end) for `events` on `fd`, or for the thread's signal. The poll result
/// (1 ready, 0 time-out), or -2 when the thread was asked to stop.
int SWL_WaitFor(int fd, short events, int ms);
