/*
 * Wraps POSIX threads, locks, semaphores, sleep and the monotonic clock, and adds random numbers,
 * integer formatting and bit operations. Most helpers stand alone. A thread from PUB_CreateThread
 * is ended by PUB_ExitThread, which clears a flag that the thread's body must poll, and then joins
 * it. PUB_IsTimeOut measures from a tick count that the caller took earlier with GetTickCount.
 */
#include "KRUClientLib/KruPublic.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

#include <unistd.h>

#include "RandomSource.h"

namespace KRU_CLIENT_LIB {

CPUB_LockAction::CPUB_LockAction(pthread_mutex_t* mutex) : _mutex(mutex) {
    pthread_mutex_lock(_mutex);
}

CPUB_LockAction::~CPUB_LockAction() {
    pthread_mutex_unlock(_mutex);
}

CPUB_Sem::CPUB_Sem() {
    sem_init(&_sem, 0, 0);
}

CPUB_Sem::~CPUB_Sem() {
    sem_destroy(&_sem);
}

void CPUB_Sem::Wait() {
    // A signal can end sem_wait without a post having been taken, so the wait is repeated in that
    // case.
    while (sem_wait(&_sem) != 0 && errno == EINTR) {
    }
}

void CPUB_Sem::Post() {
    sem_post(&_sem);
}

void PUB_InitLock(pthread_mutex_t* mutex) {
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    // Lets the thread that holds the lock take it again, as KRUClient's nested calls do; a default
    // mutex could deadlock there.
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

void PUB_DestroyLock(pthread_mutex_t* mutex) {
    pthread_mutex_destroy(mutex);
}

long PUB_CreateThread(void* (*fn)(void*), void* arg, bool* running) {
    // Set before the thread exists, so the body sees true from its start and a later store can't
    // overwrite a false set meanwhile.
    if (running) *running = true;
    pthread_t thread;
    int result = pthread_create(&thread, nullptr, fn, arg);
    // pthread_create returns its error instead of setting errno; the copy lets callers report it
    // with PUB_PrintError.
    errno = result;
    if (result != 0) {
        if (running) *running = false;
        return 0;
    }
    return static_cast<long>(thread);
}

int PUB_ExitThread(long* handle, bool* running) {
    if (!handle || *handle == 0) return 0;
    // The body polls the flag from its own thread; an atomic store lets it read the flag atomically too.
    if (running != nullptr) __atomic_store_n(running, false, __ATOMIC_RELEASE);
    // Waits until the body returns, so the flag has to be cleared first. A body that ignores the
    // flag keeps the caller here.
    int result = pthread_join(static_cast<pthread_t>(*handle), nullptr);
    *handle = 0;
    return result;
}

// A signal does not cut the sleep short: what remains is slept, and the interruption is noted. The notes go to
// standard error, since standard output may carry a driver's answers.
void PUB_Sleep(unsigned ms) {
    // 1500 ms become 1 s and 500000000 ns; the nanosecond part has to stay below one second.
    timespec rest{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000};
    while (nanosleep(&rest, &rest) != 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "the usleep param is not smaller than 1000000\n");
            return;
        }
        std::fprintf(stderr, "the usleep Interrupted by a signal. pid = %d\n", static_cast<int>(getpid()));
    }
}

unsigned GetTickCount() {
    static std::mutex lock;
    std::lock_guard hold(lock);
    for (;;) {
        // Network time-outs run in real time, also while the driver holds game time.
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        // Cut to 32 bits, so the count wraps round after about 49.7 days.
        auto ticks = static_cast<uint32_t>(uint64_t(now.tv_sec) * 1000 + uint64_t(now.tv_nsec) / 1000000);
        // Callers keep 0 for "no time stored".
        if (ticks != 0) return ticks;
        PUB_Sleep(10);
    }
}

bool PUB_IsTimeOut(unsigned start, unsigned span, unsigned* now) {
    unsigned ticks = GetTickCount();
    if (now) *now = ticks;
    // Unsigned subtraction stays right across the wrap: from 0xFFFFFFF0 to 0x10 gives 32 ms.
    return ticks - start >= span;
}

namespace {

tovalin::sdk::RandomSource& generator() {
    static tovalin::sdk::RandomSource source;
    return source;
}

}  // namespace

int PUB_GetRand(int centre, int spread) {
    // Centre 100 and spread 5 give a span of 11, so the results run from 95 to 105, both included.
    unsigned span = 2u * static_cast<unsigned>(spread) + 1;
    return centre + static_cast<int>(generator().draw() % span) - spread;
}

unsigned short PUB_Get16BitRandom() {
    return static_cast<unsigned short>(generator().draw() & 0xFFFF);
}

unsigned short PUB_GetRandomPort() {
    // The remainder runs from 0 to 55534, giving ports 10000 to 65534.
    return static_cast<unsigned short>(generator().draw() % 55535 + 10000);
}

long long PUB_llround(double x) {
    return std::llround(x);
}

// The caller's buffer must hold the longest result: 32 binary digits, a possible sign and the
// terminator take 34 bytes.
int PUB_inttostr(char* out, unsigned value, int base) {
    bool isSigned = base < 0;
    if (isSigned) base = -base;
    // Any other base, such as 16, falls back to decimal.
    if (base < 2 || base > 10) base = 10;
    int length = 0;
    unsigned long long magnitude = value;
    if (isSigned && static_cast<int>(value) < 0) {
        out[length++] = '-';
        // Widened before negating, because the smallest int has no positive counterpart in 32
        // bits.
        magnitude = static_cast<unsigned long long>(-static_cast<long long>(static_cast<int>(value)));
    }
    char digits[40];
    int count = 0;
    do {
        // Digits come out lowest first: 6 in base 2 gives 0, 1, 1, which the next loop reverses to
        // "110".
        digits[count++] = static_cast<char>('0' + magnitude % static_cast<unsigned>(base));
        magnitude /= static_cast<unsigned>(base);
    } while (magnitude);
    while (count) out[length++] = digits[--count];
    out[length] = '\0';
    return length;
}

void PUB_PrintError(const char* file, const char* function, int line) {
    char text[256];
    std::snprintf(text, sizeof text, "%s %s %d ", file, function, line);
    // perror describes the current errno, so call this before anything else can change it.
    std::perror(text);
}

bool PUB_HasBit32(uint32_t word, int bit) {
    // The range is tested first because shifting a 32-bit word by 32 or more, or by a negative
    // count, is undefined.
    return bit >= 0 && bit < 32 && (word >> bit & 1u);
}

void PUB_SetBit32(uint32_t& word, int bit) {
    if (bit >= 0 && bit < 32) word |= 1u << bit;
}

void PUB_ClearBit32(uint32_t& word, int bit) {
    if (bit >= 0 && bit < 32) word &= ~(1u << bit);
}

bool PUB_HasBit64(const uint32_t word[2], int bit) {
    // word[0] holds the low 32 bits: bit 40 is bit 8 of word[1]. The range check also keeps the
    // index within the two words.
    return bit >= 0 && bit < 64 && PUB_HasBit32(word[bit / 32], bit % 32);
}

void PUB_SetBit64(uint32_t word[2], int bit) {
    if (bit >= 0 && bit < 64) PUB_SetBit32(word[bit / 32], bit % 32);
}

void PUB_ClearBit64(uint32_t word[2], int bit) {
    if (bit >= 0 && bit < 64) PUB_ClearBit32(word[bit / 32], bit % 32);
}

bool PUB_IsEmptyBit64(const uint32_t word[2]) {
    return word[0] == 0 && word[1] == 0;
}

}  // namespace KRU_CLIENT_LIB
