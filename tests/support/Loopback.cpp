#include "support/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace support {

std::string loopbackAddress() {
    static std::atomic<int> next{1};
    unsigned pid = static_cast<unsigned>(getpid());
    int serial = next++;
    char text[32];
    std::snprintf(text, sizeof text, "127.%u.%u.%d", 1 + (pid / 250) % 250, pid % 250, 1 + serial % 250);
    return text;
}

uint16_t closedPort(const std::string& address) {
    // Bind and close at once: the port stays free and nothing listens.
    int sock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, address.c_str(), &local.sin_addr);
    bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local);
    socklen_t length = sizeof local;
    getsockname(sock, reinterpret_cast<sockaddr*>(&local), &length);
    close(sock);
    return ntohs(local.sin_port);
}

}  // namespace support
