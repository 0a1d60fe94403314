/*
 * Forwards joinable threads to KRU_CLIENT_LIB and adds detached one-shot tasks, handed to their
 * thread in a heap object.
 */
#include "PubThread.h"

#include <memory>

#include "KRUClientLib/KruPublic.h"

long PUB_CreateThread(void* (*fn)(void*), void* arg, bool* running) {
    return KRU_CLIENT_LIB::PUB_CreateThread(fn, arg, running);
}

int PUB_ExitThread(long* handle, bool* running) {
    return KRU_CLIENT_LIB::PUB_ExitThread(handle, running);
}

namespace {

struct DelayedCall {
    std::function<void()> task;
    unsigned delayMs;
};

void* runDelayedCall(void* arg) {
    // Takes ownership, so the call is freed when the thread's body ends.
    std::unique_ptr<DelayedCall> call(static_cast<DelayedCall*>(arg));
    if (call->delayMs) PUB_Sleep(call->delayMs);
    call->task();
    return nullptr;
}

}  // namespace

long PUB_CreateThreadExFun0(std::function<void()> task, unsigned delayMs) {
    if (!task) return 0;
    auto* call = new DelayedCall{std::move(task), delayMs};
    pthread_t thread;
    if (pthread_create(&thread, nullptr, runDelayedCall, call) != 0) {
        // No thread started, so nobody else will free the call.
        delete call;
        return 0;
    }
    pthread_detach(thread);
    // The thread is detached, so this value must not be passed to `PUB_ExitThread`, which joins.
    return static_cast<long>(thread);
}

void PUB_Sleep(unsigned ms) {
    KRU_CLIENT_LIB::PUB_Sleep(ms == 0 ? 20 : ms);
}
