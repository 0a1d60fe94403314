#include "KRUClientLib/SWL_Public.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

std::atomic<int> initCount{0};

// Reads a decimal part of 0 to 255; advances `p`. False when there is no digit or the value is too large.
bool readPart(const char*& p, unsigned& part) {
    if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
    part = 0;
    int digits = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        part = part * 10 + static_cast<unsigned>(*p++ - '0');
        if (++digits > 3 || part > 255) return false;
    }
    return true;
}

}  // namespace

int SWL_Init() {
    if (initCount.fetch_add(1) == 0) signal(SIGPIPE, SIG_IGN);
    return 0;
}

int SWL_Quit() {
    int count = initCount.load();
    while (count > 0 && !initCount.compare_exchange_weak(count, count - 1)) {
    }
    return 0;
}

void SWL_PrintError(const char* file, const char* function, int line) {
    char text[256];
    std::snprintf(text, sizeof text, "%s %s %d ", file, function, line);
    std::perror(text);
}

int SWL_inet_aton(const char* text, unsigned* address) {
    if (!text || !address) return -1;
    const char* p = text;
    unsigned parts[4];
    for (int i = 0; i < 4; ++i) {
        if (!readPart(p, parts[i])) return -1;
        if (i < 3 && *p++ != '.') return -1;
    }
    if (*p != '\0' && !std::isspace(static_cast<unsigned char>(*p))) return -1;
    unsigned host = parts[0] << 24 | parts[1] << 16 | parts[2] << 8 | parts[3];
    *address = htonl(host);
    return 0;
}

int SWL_inet_aton(const char* text, in_addr* address) {
    unsigned value = 0;
    if (!address || SWL_inet_aton(text, &value) != 0) return -1;
    address->s_addr = value;
    return 0;
}

unsigned SWL_inet_addr(const char* text) {
    unsigned value = 0;
    return SWL_inet_aton(text, &value) == 0 ? value : 0xFFFFFFFFu;
}

int SWL_inet_ntoa_r(unsigned address, char* out) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&address);
    return std::snprintf(out, 16, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
}

int SWL_inet_ntoa_r(in_addr address, char* out) {
    return SWL_inet_ntoa_r(static_cast<unsigned>(address.s_addr), out);
}

int SWL_StringAddrToDigit(const char* text, unsigned* address, unsigned short* port) {
    if (!text || !address || !port) return -1;
    char copy[32] = {};
    std::strncpy(copy, text, 31);
    char* colon = std::strchr(copy, ':');
    if (!colon) return -1;
    *colon = '\0';
    unsigned value = 0;
    if (std::strcmp(copy, "*") != 0 && SWL_inet_aton(copy, &value) != 0) return -1;
    const char* digits = colon + 1;
    size_t length = std::strlen(digits);
    if (length < 1 || length > 5) return -1;
    unsigned number = 0;
    for (size_t i = 0; i < length; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return -1;
        number = number * 10 + static_cast<unsigned>(digits[i] - '0');
    }
    if (number > 65535) return -1;
    *address = value;
    *port = static_cast<unsigned short>(number);
    return 0;
}

int SWL_DigitToStringAddr(unsigned address, unsigned short port, char* out) {
    int length = SWL_inet_ntoa_r(address, out);
    std::sprintf(out + length, ":%u", port);
    return 0;
}

int SWL_TCP_Send(int socket, const void* data, int length) {
    return static_cast<int>(send(socket, data, static_cast<size_t>(length), MSG_NOSIGNAL));
}

int SWL_TCP_Recv(int socket, void* buffer, int size) {
    return static_cast<int>(recv(socket, buffer, static_cast<size_t>(size), MSG_DONTWAIT));
}

int SWL_TCP_Shutdown(int socket, int how) {
    return shutdown(socket, how);
}

int SWL_Closesocket(int socket) {
    return close(socket);
}

bool SWL_EWOULDBLOCK() {
    return errno == EWOULDBLOCK || errno == EAGAIN || errno == EINTR;
}

int SWL_GetSockName(int socket, unsigned* address, unsigned short* port) {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET)
        return -1;
    if (address) *address = local.sin_addr.s_addr;
    if (port) *port = ntohs(local.sin_port);
    return 0;
}

int SWL_UDP_Bind(unsigned short port, unsigned address) {
    int sock = socket(AF_INET, SOCK_DGRAM, 0);
    if (sock < 0) {
        SWL_PrintError(__FILE__, "_SWL_UDP_CreateSocket", __LINE__);
        return -1;
    }
    int on = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    fcntl(sock, F_SETFL, fcntl(sock, F_GETFL) | O_NONBLOCK);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = address;
    if (bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        SWL_PrintError(__FILE__, "SWL_UDP_Bind", __LINE__);
        close(sock);
        return -1;
    }
    return sock;
}

int SWL_UDP_Bind1(unsigned short, const char*) {
    return 0;
}

int SWL_UDP_Bind(const char*) {
    return 0;
}

int SWL_UDP_Sendto(int socket, const void* data, int length, unsigned address, unsigned short port) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = address;
    return static_cast<int>(sendto(socket, data, static_cast<size_t>(length), MSG_DONTWAIT | MSG_NOSIGNAL,
                                   reinterpret_cast<sockaddr*>(&peer), sizeof peer));
}

int SWL_UDP_Recvfrom(int socket, void* buffer, int size, unsigned* address, unsigned short* port) {
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    int got = static_cast<int>(recvfrom(socket, buffer, static_cast<size_t>(size), MSG_DONTWAIT,
                                        reinterpret_cast<sockaddr*>(&peer), &length));
    if (got < 0) {
        if (!SWL_EWOULDBLOCK()) SWL_PrintError(__FILE__, "SWL_UDP_Recvfrom", __LINE__);
        return got;
    }
    if (address) *address = peer.sin_addr.s_addr;
    if (port) *port = ntohs(peer.sin_port);
    return got;
}
