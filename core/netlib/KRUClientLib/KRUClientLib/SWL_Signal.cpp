#include "KRUClientLib/SWL_Signal.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

thread_local std::shared_ptr<CSWL_Signal> t_stop;

// A signal without a pipe is looked at this often.
constexpr int kFlagSliceMs = 50;

// Polls `fd` and the wake-up pipes of `other` and of the thread's stop, until one is ready, the stop or `other` is
// raised, or `ms` (negative: no end) have passed.
int waitBeside(int fd, short events, const CSWL_Signal* other, int ms) {
    CSWL_Signal* stop = t_stop.get();
    pollfd entries[3];
    nfds_t count = 0;
    bool sliced = false;
    entries[count++] = {fd, events, 0};
    for (const CSWL_Signal* signal : {static_cast<const CSWL_Signal*>(stop), other}) {
        if (!signal) continue;
        if (signal->Fd() >= 0) {
            entries[count++] = {signal->Fd(), POLLIN, 0};
        } else {
            sliced = true;
        }
    }
    for (;;) {
        if (stop && stop->Raised()) return -2;
        if (other && other->Raised()) return 1;
        int slice = sliced ? (ms < 0 ? kFlagSliceMs : std::min(ms, kFlagSliceMs)) : ms;
        int result = poll(entries, count, slice);
        if (result < 0 && errno == EINTR) continue;
        if (stop && stop->Raised()) return -2;
        if (other && other->Raised()) return 1;
        if (result != 0 || slice == ms) return result;
        if (ms > 0) ms -= slice;
    }
}

}  // namespace

CSWL_Signal::CSWL_Signal() {
    if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) m_pipe[0] = m_pipe[1] = -1;
}

CSWL_Signal::~CSWL_Signal() {
    for (int fd : m_pipe) {
        if (fd >= 0) close(fd);
    }
}

void CSWL_Signal::Raise() {
    if (m_raised.exchange(true)) return;
    // The byte is never read, so the pipe stays readable and every wait, now or later, sees it.
    if (m_pipe[1] >= 0) {
        char byte = 1;
        while (write(m_pipe[1], &byte, 1) < 0 && errno == EINTR) {
        }
    }
}

CSWL_StopScope::CSWL_StopScope(std::shared_ptr<CSWL_Signal> signal) : m_previous(std::move(t_stop)) {
    t_stop = std::move(signal);
}

CSWL_StopScope::~CSWL_StopScope() {
    t_stop = std::move(m_previous);
}

CSWL_Signal* SWL_ThreadStop() {
    return t_stop.get();
}

bool SWL_Stopped() {
    return t_stop && t_stop->Raised();
}

int SWL_WaitFor(int fd, short events, int ms) {
    return waitBeside(fd, events, nullptr, ms);
}

int SWL_WaitForSignal(const CSWL_Signal& signal, int ms) {
    return waitBeside(-1, 0, &signal, ms);
}
