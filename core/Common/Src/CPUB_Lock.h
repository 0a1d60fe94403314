#pragma once

#include <pthread.h>
#include <ctime>

/// A recursive mutex with a condition variable that waits on it. The same thread may lock it again.
class CPUB_Lock {
public:
    CPUB_Lock();
    ~CPUB_Lock();
    CPUB_Lock(const CPUB_Lock&) = delete;
    CPUB_Lock& operator=(const CPUB_Lock&) = delete;

    void Lock();
    void UnLock();
    /// 0 when taken, -1 when another thread holds it.
    int TryLock();
    /// Waits for a signal, releasing the mutex meanwhile. The caller holds the lock.
    void CondWait();
    /// Waits at most `ms` milliseconds; `deadline`, when given, receives the wall-clock deadline.
    /// 0 when signalled, ETIMEDOUT when the time ran out.
    int CondTimedWait(int ms, timespec* deadline = nullptr);
    /// Waits until an absolute wall-clock deadline.
    int CondTimedWait(const timespec* deadline);
    void CondSignal();
    void CondBroadcast();
    /// Takes no lock; kept for callers that ask for a timed lock.
    int TimeLock(int ms);

private:
    pthread_mutex_t _mutex;
    pthread_cond_t _cond;
};
