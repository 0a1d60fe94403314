#pragma once

#include <pthread.h>
#include <semaphore.h>

#include <cstdint>

#include "CPUB_Lock.h"

// The small set of thread, lock, sleep, tick and random helpers that the socket library and the framed client carry.
namespace KRU_CLIENT_LIB {

/// The SDK's lock with the smaller set of operations that this library uses.
class CPUB_Lock : private ::CPUB_Lock {
public:
    using ::CPUB_Lock::CondSignal;
    using ::CPUB_Lock::CondWait;
    using ::CPUB_Lock::Lock;
    using ::CPUB_Lock::TimeLock;
    using ::CPUB_Lock::TryLock;
    using ::CPUB_Lock::UnLock;
};

/// Holds one mutex for its scope.
class CPUB_LockAction {
public:
    explicit CPUB_LockAction(pthread_mutex_t* mutex);
    ~CPUB_LockAction();
    CPUB_LockAction(const CPUB_LockAction&) = delete;
    CPUB_LockAction& operator=(const CPUB_LockAction&) = delete;

private:
    pthread_mutex_t* _mutex;
};

/// A process-private counting semaphore starting at 0.
class CPUB_Sem {
public:
    CPUB_Sem();
    ~CPUB_Sem();
    CPUB_Sem(const CPUB_Sem&) = delete;
    CPUB_Sem& operator=(const CPUB_Sem&) = delete;
    void Wait();
    void Post();

private:
    sem_t _sem;
};

void PUB_InitLock(pthread_mutex_t* mutex);
void PUB_DestroyLock(pthread_mutex_t* mutex);

long PUB_CreateThread(void* (*fn)(void*), void* arg, bool* running);
int PUB_ExitThread(long* handle, bool* running);
/// As the SDK's sleep, except that 0 returns at once.
void PUB_Sleep(unsigned ms);

/// Milliseconds of the real monotonic clock, never 0.
unsigned GetTickCount();
/// True when now - start >= span in unsigned 32-bit arithmetic; `now` receives the tick count when given.
bool PUB_IsTimeOut(unsigned start, unsigned span, unsigned* now);

int PUB_GetRand(int centre, int spread);
unsigned short PUB_Get16BitRandom();
unsigned short PUB_GetRandomPort();
long long PUB_llround(double x);

/// Writes `value` in `base` (2 to 10); a negative base reads the value as signed. Returns the characters written.
int PUB_inttostr(char* out, unsigned value, int base);
/// "file function line " and the system's error text, to standard error.
void PUB_PrintError(const char* file, const char* function, int line);

bool PUB_HasBit32(uint32_t word, int bit);
void PUB_SetBit32(uint32_t& word, int bit);
void PUB_ClearBit32(uint32_t& word, int bit);
bool PUB_HasBit64(const uint32_t word[2], int bit);
void PUB_SetBit64(uint32_t word[2], int bit);
void PUB_ClearBit64(uint32_t word[2], int bit);
bool PUB_IsEmptyBit64(const uint32_t word[2]);

}  // namespace KRU_CLIENT_LIB
