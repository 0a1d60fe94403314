/*
 * Wraps non-blocking TCP sockets in heap handles. Connecting resolves the host, creates a socket
 * and waits for the handshake; listening binds an IPv4 address, and accepted sockets come back as
 * connected handles. SendAll and RecvAll loop over single calls and, on would-block, sleep in
 * SWL_WaitFor, which also returns when the thread's stop signal is raised. The overloads that take
 * an address in another form convert it and pass on to a shared version.
 */
#include "KRUClientLib/SWL_TCP_Handle.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "KRUClientLib/KruPublic.h"
#include "KRUClientLib/SWL_Public.h"
#include "KRUClientLib/SWL_Resolver.h"
#include "KRUClientLib/SWL_Signal.h"

namespace {

// The longest single wait while a send without time-out watches its stop flag.
constexpr int kStopCheckMs = 100;

int createSocket(int family) {
    int sock = socket(family, SOCK_STREAM, IPPROTO_TCP);
    if (sock < 0) {
        SWL_PrintError(__FILE__, "_SWL_TCP_CreateSocket", __LINE__);
        return -1;
    }
    int on = 1;
    // Lets a listener bind its port again while old connections on that port still linger in
    // TIME_WAIT.
    if (setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
        SWL_PrintError(__FILE__, "_SWL_TCP_CreateSocket", __LINE__);
        close(sock);
        return -1;
    }
    fcntl(sock, F_SETFL, fcntl(sock, F_GETFL) | O_NONBLOCK);
    return sock;
}

// Connects a non-blocking socket within the time-out. 0 connected, 1 still in progress (no time-out), -1 failed.
int connectWithTimeout(int sock, const sockaddr* address, socklen_t length, unsigned timeoutMs) {
    if (connect(sock, address, length) == 0) return 0;
    if (errno == EISCONN) return 0;
    if (errno != EINPROGRESS && errno != EAGAIN && errno != EINTR) {
        SWL_PrintError(__FILE__, "_SWL_TCP_Connect", __LINE__);
        return -1;
    }
    if (timeoutMs == 0) return 1;
    int woken = SWL_WaitFor(sock, POLLOUT, static_cast<int>(timeoutMs));
    if (woken == -2) return -1;  // the thread is stopping
    if (woken <= 0) {
        SWL_PrintError(__FILE__, "_SWL_TCP_Connect", __LINE__);
        return -1;
    }
    // A refused connection also wakes the socket as writable; only its pending error tells.
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(sock, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
        // If getsockopt itself failed, error is still 0 and errno already holds the reason;
        // otherwise the socket's pending error moves into errno.
        errno = error ? error : errno;
        return -1;
    }
    return 0;
}

}  // namespace

CSWL_Sock_Handle::~CSWL_Sock_Handle() = default;

int CSWL_Sock_Handle::GetSockName(unsigned*, unsigned short*) {
    return 0;
}

int CSWL_Sock_Handle::GetSockName(char*) {
    return 0;
}

// The handle deletes itself, so the caller must not touch the pointer afterwards. A listener has
// no peer to tell, so only a connection is shut down before the close.
void CSWL_TCP_Handle::Release() {
    if (m_sock >= 0) {
        if (m_status == SWL_TCP_STATUS_CONNECTED) shutdown(m_sock, SHUT_RDWR);
        close(m_sock);
        m_sock = -1;
    }
    delete this;
}

int CSWL_TCP_Handle::Send(const void* data, int length) {
    int sent = SWL_TCP_Send(m_sock, data, length);
    if (sent >= 0) return sent;
    return SWL_EWOULDBLOCK() ? 0 : -1;
}

int CSWL_TCP_Handle::SendAll(const void* data, int length, unsigned timeoutMs) {
    const char* bytes = static_cast<const char*>(data);
    unsigned start = KRU_CLIENT_LIB::GetTickCount();
    int sent = 0;
    while (sent < length) {
        if (m_stop || SWL_Stopped()) return -1;
        int now = SWL_TCP_Send(m_sock, bytes + sent, length - sent);
        if (now > 0) {
            sent += now;
            continue;
        }
        if (now < 0 && !SWL_EWOULDBLOCK()) {
            SWL_PrintError(__FILE__, "SendAll", __LINE__);
            return -1;
        }
        // Stop() only sets a flag, which poll can't see, so the wait is kept short and the loop
        // looks at the flag again. With a time-out of 250 ms and 200 passed, the wait is 50.
        int wait = kStopCheckMs;
        if (timeoutMs) {
            // Unsigned subtraction stays right when the tick counter wraps: a start of 0xFFFFFFF0
            // and a reading of 0x10 give 32.
            unsigned passed = KRU_CLIENT_LIB::GetTickCount() - start;
            if (passed >= timeoutMs) break;
            wait = static_cast<int>(std::min<unsigned>(timeoutMs - passed, kStopCheckMs));
        }
        if (SWL_WaitFor(m_sock, POLLOUT, wait) == -2) return -1;
    }
    return sent;
}

int CSWL_TCP_Handle::Recv(void* buffer, int size) {
    int got = SWL_TCP_Recv(m_sock, buffer, size);
    if (got > 0) return got;
    // The end of the stream becomes -1, which leaves 0 free to mean that nothing has arrived yet.
    if (got == 0) return -1;  // the peer closed
    return SWL_EWOULDBLOCK() ? 0 : -1;
}

int CSWL_TCP_Handle::RecvAll(void* buffer, int length, unsigned timeoutMs) {
    char* bytes = static_cast<char*>(buffer);
    unsigned last = KRU_CLIENT_LIB::GetTickCount();
    int got = 0;
    while (got < length) {
        int now = SWL_TCP_Recv(m_sock, bytes + got, length - got);
        if (now > 0) {
            got += now;
            // The time-out counts silence, not the whole call: with 1000 ms, a peer that sends a
            // byte every 900 ms keeps the loop going until the buffer is full.
            last = KRU_CLIENT_LIB::GetTickCount();
            continue;
        }
        if (now == 0) return -1;  // closed, even after part of the data
        if (!SWL_EWOULDBLOCK()) break;
        unsigned idle = KRU_CLIENT_LIB::GetTickCount() - last;
        // A time-out of 0 takes what is already there and returns, unlike in SendAll, where 0
        // waits without end.
        if (idle >= timeoutMs) break;
        if (SWL_WaitFor(m_sock, POLLIN, static_cast<int>(timeoutMs - idle)) == -2) return -1;
    }
    return got;
}

int CSWL_TCP_Handle::GetPeerName(unsigned*, unsigned short*) {
    return 0;
}

int CSWL_TCP_Handle::GetPeerName(char*) {
    return 0;
}

// The new handle is independent of the listener, and the caller has to release it.
CSWL_TCP_Handle* CSWL_TCP_Handle::Accept(unsigned* address, unsigned short* port) {
    int sock = SWL_Accept(m_sock, address, port);
    return sock < 0 ? nullptr : new CSWL_TCP_Handle(sock, SWL_TCP_STATUS_CONNECTED);
}

CSWL_TCP_Handle* SWL_TCP_Connect1(unsigned short port, const char* host, unsigned short, unsigned timeoutMs) {
    // A stopping thread starts nothing new.
    if (!host || !*host || SWL_Stopped()) return nullptr;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_flags = AI_ADDRCONFIG;
    // The longest port, 65535, needs five digits and the terminator.
    char service[8];
    std::snprintf(service, sizeof service, "%u", port);
    SWL_Resolution found = SWL_Resolve(host, service, hints);
    if (found.error != 0) {
        SWL_PrintError(__FILE__, "SWL_TCP_Connect1", __LINE__);
        return nullptr;
    }
    const SWL_ResolvedAddress* chosen = nullptr;
    // Only the first IPv4 or IPv6 entry is tried, so the resolver's order decides which address is
    // used.
    for (const SWL_ResolvedAddress& entry : found.addresses) {
        if (entry.family == AF_INET || entry.family == AF_INET6) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen) {
        SWL_PrintError(__FILE__, "SWL_TCP_Connect1", __LINE__);
        return nullptr;
    }
    int sock = createSocket(chosen->family);
    if (sock < 0) {
        SWL_PrintError(__FILE__, "SWL_TCP_Connect1", __LINE__);
        return nullptr;
    }
    // The chosen entry points into found.addresses, so found has to stay alive and unchanged until
    // the connect has read the address.
    if (connectWithTimeout(sock, chosen->sockAddress(), chosen->length, timeoutMs) != 0) {
        close(sock);
        return nullptr;
    }
    return new CSWL_TCP_Handle(sock, SWL_TCP_STATUS_CONNECTED);
}

CSWL_TCP_Handle* SWL_TCP_Connect(unsigned address, unsigned short port, unsigned short localPort, unsigned timeoutMs) {
    char text[16];
    SWL_inet_ntoa_r(address, text);
    return SWL_TCP_Connect1(port, text, localPort, timeoutMs);
}

CSWL_TCP_Handle* SWL_TCP_Connect(const char* addressAndPort, unsigned short localPort, unsigned timeoutMs) {
    unsigned address = 0;
    unsigned short port = 0;
    if (SWL_StringAddrToDigit(addressAndPort, &address, &port) != 0) return nullptr;
    return SWL_TCP_Connect(address, port, localPort, timeoutMs);
}

CSWL_TCP_Handle* SWL_TCP_Listen(unsigned short port, unsigned address, int backlog) {
    int sock = createSocket(AF_INET);
    if (sock < 0) return nullptr;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    // The address is already in network byte order and goes in as it is, while the port comes in
    // host order. An address of 0 listens on every local interface.
    local.sin_addr.s_addr = address;
    if (bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        SWL_PrintError(__FILE__, "_SWL_Bind", __LINE__);
        close(sock);
        return nullptr;
    }
    if (listen(sock, backlog) != 0) {
        SWL_PrintError(__FILE__, "SWL_TCP_Listen", __LINE__);
        close(sock);
        return nullptr;
    }
    return new CSWL_TCP_Handle(sock, SWL_TCP_STATUS_LISTEN);
}

CSWL_TCP_Handle* SWL_TCP_Listen1(unsigned short port, const char* address, int backlog) {
    unsigned value = 0;
    // Here a result other than 0 means failure, the reverse of the C library's inet_aton. A null
    // address leaves the value at 0.
    if (address && SWL_inet_aton(address, &value) != 0) return nullptr;
    return SWL_TCP_Listen(port, value, backlog);
}

CSWL_TCP_Handle* SWL_TCP_Listen(const char* addressAndPort, int backlog) {
    unsigned address = 0;
    unsigned short port = 0;
    if (SWL_StringAddrToDigit(addressAndPort, &address, &port) != 0) return nullptr;
    return SWL_TCP_Listen(port, address, backlog);
}

int SWL_Accept(int socket, unsigned* address, unsigned short* port) {
    // An IPv4 structure is enough, because the listeners made here are AF_INET sockets.
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    int sock = accept(socket, reinterpret_cast<sockaddr*>(&peer), &length);
    if (sock < 0) return -1;
    // On Linux an accepted socket does not inherit O_NONBLOCK from its listener, and without it
    // the receive loops would block past their time-outs.
    fcntl(sock, F_SETFL, fcntl(sock, F_GETFL) | O_NONBLOCK);
    if (address) *address = peer.sin_addr.s_addr;
    if (port) *port = ntohs(peer.sin_port);
    return sock;
}

int SWL_Accept(int socket, char* addressText) {
    unsigned address = 0;
    unsigned short port = 0;
    int sock = SWL_Accept(socket, &address, &port);
    // No length is passed on, so the caller's buffer must have room for the address and port as
    // text. It stays untouched when the accept fails.
    if (sock >= 0 && addressText) SWL_DigitToStringAddr(address, port, addressText);
    return sock;
}
