/*
 * Lets one thread break another out of a blocking poll. A thread-local pointer holds the signal of
 * the running thread; raising that signal sets a flag and writes to a pipe, which SWL_WaitFor
 * polls next to the caller's descriptor. Scopes nest, since each puts back the signal it
 * displaced.
 */
#include "KRUClientLib/SWL_StopSignal.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

thread_local std::shared_ptr<CSWL_StopSignal> t_signal;

// Without a pipe the flag is looked at this often.
constexpr int kFlagSliceMs = 50;

}  // namespace

CSWL_StopSignal::CSWL_StopSignal() {
    if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) m_pipe[0] = m_pipe[1] = -1;
}

CSWL_StopSignal::~CSWL_StopSignal() {
    for (int fd : m_pipe) {
        if (fd >= 0) close(fd);
    }
}

void CSWL_StopSignal::Raise() {
    if (m_raised.exchange(true)) return;
    // The byte is never read, so the pipe stays readable and every wait, now or later, sees it.
    if (m_pipe[1] >= 0) {
        char byte = 1;
        while (write(m_pipe[1], &byte, 1) < 0 && errno == EINTR) {
        }
    }
}

CSWL_StopScope::CSWL_StopScope(std::shared_ptr<CSWL_StopSignal> signal) : m_previous(std::move(t_signal)) {
    t_signal = std::move(signal);
}

CSWL_StopScope::~CSWL_StopScope() {
    t_signal = std::move(m_previous);
}

CSWL_StopSignal* SWL_ThreadStop() {
    return t_signal.get();
}

bool SWL_Stopped() {
    return t_signal && t_signal->Raised();
}

int SWL_WaitFor(int fd, short events, int ms) {
    CSWL_StopSignal* signal = t_signal.get();
    if (signal && signal->Raised()) return -2;
    int wake = signal ? signal->Fd() : -1;
    pollfd entries[2] = {{fd, events, 0}, {wake, POLLIN, 0}};
    nfds_t count = wake >= 0 ? 2 : 1;
    for (;;) {
        int slice = ms;
        // With no pipe the wait is cut into slices: 120 ms polls for 50, 50 and 20, and the last
        // slice, equal to what is left, ends the loop as the time-out.
        if (signal && wake < 0) slice = ms < 0 ? kFlagSliceMs : std::min(ms, kFlagSliceMs);
        int result = poll(entries, count, slice);
        if (result < 0 && errno == EINTR) continue;
        if (signal && signal->Raised()) return -2;
        if (result != 0 || slice == ms) return result;
        if (ms > 0) ms -= slice;
    }
}
