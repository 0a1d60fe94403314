/*
 * Answers length-prefixed, scrambled requests on a background thread that the constructor starts.
 * A connection is served until the client closes it, a frame is too long or the server stops. Each
 * request is stored in plain form before the handler sees it, and requests() hands out a copy
 * under the same lock.
 */
#include "support/CatalogueServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "support/Loopback.h"

namespace support {
namespace {

// Waits at most 50 ms at a time, so a silent client cannot hold up stopping. A size of 0 succeeds
// at once, which lets an empty frame through.
bool readAll(int sock, uint8_t* out, size_t size, const std::atomic<bool>& stopping) {
    size_t got = 0;
    while (got < size) {
        pollfd entry{sock, POLLIN, 0};
        if (poll(&entry, 1, 50) <= 0) {
            if (stopping) return false;
            continue;
        }
        ssize_t now = recv(sock, out + got, size - got, 0);
        if (now <= 0) return false;
        got += static_cast<size_t>(now);
    }
    return true;
}

}  // namespace

CatalogueServer::CatalogueServer(const std::string& address, uint16_t port, uint32_t frameKey, Handler handler)
    : _key(frameKey), _handler(std::move(handler)) {
    _listener = listenOn(address, port);
    _thread = std::thread([this] { serve(); });
}

CatalogueServer::~CatalogueServer() {
    // The thread must end before the listener it uses is closed.
    _stopping = true;
    if (_thread.joinable()) _thread.join();
    close(_listener);
}

std::vector<Bytes> CatalogueServer::requests() {
    std::lock_guard hold(_lock);
    return _requests;
}

void CatalogueServer::serve() {
    acceptUntilStopped(_listener, _stopping, [this](int connection) {
        ++_connections;
        handle(connection);
    });
}

void CatalogueServer::handle(int connection) {
    uint8_t head[4];
    while (readAll(connection, head, 4, _stopping)) {
        // Lowest byte first: 5, 1, 0, 0 gives 261.
        uint32_t length = head[0] | head[1] << 8 | head[2] << 16 | uint32_t(head[3]) << 24;
        if (length >= (1u << 20)) break;
        Bytes wire(length);
        if (!readAll(connection, wire.data(), length, _stopping)) break;
        Bytes plain = FrameServer::descramble(wire, _key);
        {
            // Released before the handler runs, so a slow handler does not block requests().
            std::lock_guard hold(_lock);
            _requests.push_back(plain);
        }
        Bytes reply = _handler(plain);
        Bytes out = le32(static_cast<uint32_t>(reply.size())) + FrameServer::scramble(reply, _key);
        size_t sent = 0;
        while (sent < out.size()) {
            ssize_t now = send(connection, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (now <= 0) break;
            sent += static_cast<size_t>(now);
        }
    }
    close(connection);
}

}  // namespace support
