#include "online/WorkerThread.h"

#include "KRUClientLib/SWL_Signal.h"
#include "base/Log.h"

namespace ns_common {

namespace {

std::atomic<std::chrono::milliseconds::rep> s_stopWaitMs{WorkerThread::kStopWait.count()};

}  // namespace

thread_local WorkerThread::Shared* WorkerThread::s_ownThread = nullptr;

void WorkerThread::setStopWait(std::chrono::milliseconds wait) {
    s_stopWaitMs = wait.count();
}

void WorkerThread::start(std::function<void(WorkerThread&)> body) {
    if (_thread.joinable()) return;
    _running = true;
    _shared = std::make_shared<Shared>();
    _shared->owner = this;
    _shared->sockets = std::make_shared<CSWL_Signal>();
    _thread = std::thread([this, shared = _shared, body = std::move(body)] {
        s_ownThread = shared.get();
        {
            CSWL_StopScope scope(shared->sockets);
            body(*this);
        }
        std::lock_guard<std::mutex> lock(shared->lock);
        shared->finished = true;
        shared->changed.notify_all();
    });
}

bool WorkerThread::running() const {
    if (Shared* own = ownThread()) return !own->stopAsked;
    return _running;
}

void WorkerThread::sleepFor(std::chrono::milliseconds duration) {
    // The body's own thread sleeps on its own state, which a later start does not replace.
    Shared* own = ownThread();
    Shared& shared = own ? *own : *_shared;
    std::unique_lock<std::mutex> lock(shared.lock);
    shared.changed.wait_for(lock, duration, [&shared] { return shared.stopAsked.load(); });
}

bool WorkerThread::stop() {
    {
        std::lock_guard<std::mutex> lock(_shared->lock);
        _running = false;
        _shared->stopAsked = true;
        _shared->changed.notify_all();
    }
    if (_shared->sockets) _shared->sockets->Raise();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(s_stopWaitMs.load());
    if (_thread.joinable()) {
        bool ended = false;
        {
            std::unique_lock<std::mutex> lock(_shared->lock);
            ended = _shared->changed.wait_until(lock, deadline, [this] { return _shared->finished; });
        }
        if (ended) {
            _thread.join();
        } else {
            ENGINE_WARN("a worker did not end in time and is let go");
            _thread.detach();
            _letGo.push_back(_shared);
        }
    }
    // A thread let go by an earlier stop may still run its body, which uses the owner: until it has ended, no stop
    // tells the owner it may be destroyed. It is not waited for again, so a close never waits twice for one thread.
    std::erase_if(_letGo, [](const std::shared_ptr<Shared>& shared) {
        std::lock_guard<std::mutex> lock(shared->lock);
        return shared->finished;
    });
    return _letGo.empty();
}

}  // namespace ns_common
