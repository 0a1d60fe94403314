/*
 * Holds the socket work that the loopback servers share: choosing an address, opening a listener,
 * learning its port and running the accept loop.
 */
#include "support/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

namespace support {

std::string loopbackAddress() {
    static std::atomic<int> next{1};
    unsigned pid = static_cast<unsigned>(getpid());
    int serial = next++;
    char text[32];
    std::snprintf(text, sizeof text, "127.%u.%u.%d", 1 + (pid / 250) % 250, pid % 250, 1 + serial % 250);
    return text;
}

int listenOn(const std::string& address, uint16_t port, int backlog) {
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    // Lets a fixed port be bound again while connections of an earlier listener still linger in
    // TIME_WAIT.
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    if (sock < 0 || inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 ||
        bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 || listen(sock, backlog) != 0) {
        if (sock >= 0) close(sock);
        throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port));
    }
    return sock;
}

uint16_t boundPort(int listener) {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (getsockname(listener, reinterpret_cast<sockaddr*>(&local), &length) != 0) return 0;
    return ntohs(local.sin_port);
}

uint16_t closedPort(const std::string& address) {
    // Bind and close at once: the port stays free and nothing listens.
    const int sock = listenOn(address, 0, 1);
    const uint16_t port = boundPort(sock);
    close(sock);
    return port;
}

void acceptUntilStopped(int listener, const std::atomic<bool>& stopping, const std::function<void(int)>& handle) {
    std::vector<std::thread> workers;
    while (!stopping) {
        pollfd entry{listener, POLLIN, 0};
        // The 20 ms timeout brings the loop back to the stop flag when nobody connects.
        if (poll(&entry, 1, 20) <= 0) continue;
        const int connection = accept(listener, nullptr, nullptr);
        // The connection is captured by value, one for each thread. The reference to `handle`
        // stays valid because the threads are joined before this function returns.
        if (connection >= 0) workers.emplace_back([&handle, connection] { handle(connection); });
    }
    for (auto& worker : workers) worker.join();
}

}  // namespace support
