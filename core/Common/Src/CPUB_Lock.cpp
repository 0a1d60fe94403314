/*
 * Forwards locking and waiting to one pthread mutex and one condition variable. The wait in
 * milliseconds turns its span into an absolute deadline and passes it to the other overload. A
 * wake-up carries no state and may be spurious, so a waiter rechecks its condition under the lock.
 */
#include "CPUB_Lock.h"

#include <cerrno>

#include "KRUClientLib/KruPublic.h"

CPUB_Lock::CPUB_Lock() {
    KRU_CLIENT_LIB::PUB_InitLock(&_mutex);
    pthread_cond_init(&_cond, nullptr);
}

CPUB_Lock::~CPUB_Lock() {
    pthread_cond_destroy(&_cond);
    pthread_mutex_destroy(&_mutex);
}

void CPUB_Lock::Lock() {
    pthread_mutex_lock(&_mutex);
}

void CPUB_Lock::UnLock() {
    pthread_mutex_unlock(&_mutex);
}

int CPUB_Lock::TryLock() {
    return pthread_mutex_trylock(&_mutex) == 0 ? 0 : -1;
}

void CPUB_Lock::CondWait() {
    pthread_cond_wait(&_cond, &_mutex);
}

int CPUB_Lock::CondTimedWait(int ms, timespec* deadline) {
    // The condition variable measures against the real wall clock, so the deadline does too.
    timespec until{};
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_sec += ms / 1000;
    until.tv_nsec += long(ms % 1000) * 1000000;
    // The nanoseconds must stay below one second or the wait rejects the deadline. At .900 s with
    // 250 ms the sum is 1150000000, which becomes one more second and 150000000.
    if (until.tv_nsec >= 1000000000) {
        until.tv_sec += 1;
        until.tv_nsec -= 1000000000;
    }
    if (deadline) *deadline = until;
    return CondTimedWait(&until);
}

int CPUB_Lock::CondTimedWait(const timespec* deadline) {
    int result;
    do {
        // The deadline is absolute, so a retry does not lengthen the wait.
        result = pthread_cond_timedwait(&_cond, &_mutex, deadline);
    } while (result == EINTR);
    return result;
}

void CPUB_Lock::CondSignal() {
    pthread_cond_signal(&_cond);
}

void CPUB_Lock::CondBroadcast() {
    pthread_cond_broadcast(&_cond);
}

int CPUB_Lock::TimeLock(int) {
    return 0;
}
