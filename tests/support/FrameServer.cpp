/*
 * Serves length-prefixed, scrambled frames on a loopback port, with replies chosen by a test's
 * handler. One thread accepts, and each connection gets a thread that reads a frame, descrambles
 * it, records it and answers by the reply's mode. The handler runs outside the lock, so several
 * connections may call it at once. The waiting loops check a stop flag, which lets the destructor
 * join the accept thread and, through it, the connection threads.
 */
#include "support/FrameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "support/Loopback.h"

namespace support {
namespace {

// Gathers `size` bytes over as many reads as it takes, since TCP may split a frame anywhere. The
// 50 ms poll returns to the stop flag while nothing arrives. False means a stop, an error or a
// peer that closed too early; size 0 is true at once, so an empty body passes.
bool readExactly(int sock, uint8_t* out, size_t size, const std::atomic<bool>& stopping) {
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

// send may take only part of the bytes, so each round goes on where the last one ended.
// MSG_NOSIGNAL makes a closed peer an error result rather than a SIGPIPE that would end the test
// program. Empty input is true without sending, which Silent and Close replies rely on.
bool sendAll(int sock, const Bytes& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t now = send(sock, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (now <= 0) return false;
        sent += static_cast<size_t>(now);
    }
    return true;
}

}  // namespace

FrameServer::FrameServer(const std::string& address, uint16_t port, uint32_t frameKey, Handler handler,
                         Requests requests)
    : _key(frameKey), _handler(std::move(handler)), _perConnection(requests) {
    // The socket listens before the thread starts, so a client can connect as soon as the
    // constructor returns.
    _listener = listenOn(address, port);
    _thread = std::thread([this] { serve(); });
}

FrameServer::~FrameServer() {
    _stopping = true;
    // Joined before the close, because the thread still polls and accepts on the listener.
    if (_thread.joinable()) _thread.join();
    if (_listener >= 0) close(_listener);
}

std::vector<Bytes> FrameServer::requests() {
    std::lock_guard hold(_lock);
    return _requests;
}

void FrameServer::serve() {
    acceptUntilStopped(_listener, _stopping, [this](int connection) {
        ++_connections;
        handle(connection);
    });
}

void FrameServer::handle(int connection) {
    uint8_t head[4];
    while (readExactly(connection, head, 4, _stopping)) {
        // Lowest byte first: 05 01 00 00 is 5 + 256 = 261. The top byte is made unsigned before
        // its shift, which could otherwise reach the sign bit of an int.
        uint32_t length = head[0] | head[1] << 8 | head[2] << 16 | uint32_t(head[3]) << 24;
        // 64 MiB or more ends the connection before a buffer of that size is allocated.
        if (length >= (64u << 20)) break;
        Bytes wire(length);
        if (!readExactly(connection, wire.data(), length, _stopping)) break;
        Bytes plain = descramble(wire, _key);
        {
            // Recorded before the handler runs, so requests() shows it even while the reply is
            // delayed.
            std::lock_guard hold(_lock);
            _requests.push_back(plain);
        }
        if (!answer(connection, plain) || _perConnection == Requests::One) break;
    }
    close(connection);
}

bool FrameServer::answer(int connection, const Bytes& plain) {
    FrameReply reply = _handler(plain);
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delayMs);
    while (!_stopping && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Bytes out;
    if (reply.mode == FrameReply::Answer) {
        out = le32(static_cast<uint32_t>(reply.bytes.size())) + scramble(reply.bytes, _key);
    } else if (reply.mode == FrameReply::Raw) {
        out = reply.bytes;
    }
    bool silent = reply.mode == FrameReply::Silent;
    // An Answer with a 10-byte body makes 14 bytes; a cut of 6 sends the length and two body
    // bytes, then leaves the client waiting. A cut of 14 or more changes nothing.
    if (reply.cut >= 0 && static_cast<size_t>(reply.cut) < out.size()) {
        out.resize(static_cast<size_t>(reply.cut));
        silent = true;
    }
    if (!sendAll(connection, out)) return false;
    if (!silent) return reply.mode != FrameReply::Close;
    // Silence lasts until the client gives up and closes.
    uint8_t sink[256];
    while (!_stopping) {
        pollfd entry{connection, POLLIN, 0};
        if (poll(&entry, 1, 20) > 0 && recv(connection, sink, sizeof sink, 0) <= 0) break;
    }
    return false;
}

// Bytes left over after the last whole word are only inverted. With key 0x04030201 and five bytes
// of 0x10, the first becomes 0x11 and then 0xEE, while the fifth becomes 0xEF.
Bytes FrameServer::scramble(const Bytes& plain, uint32_t key) {
    Bytes wire = plain;
    size_t whole = wire.size() - wire.size() % 4;
    for (size_t i = 0; i < wire.size(); ++i) {
        uint8_t keyByte = static_cast<uint8_t>(key >> (8 * (i % 4)));
        if (i < whole) wire[i] ^= keyByte;
        wire[i] = static_cast<uint8_t>(~wire[i]);
    }
    return wire;
}

// Takes the two steps back in reverse order: 0xEE is inverted to 0x11, and XOR with key byte 0x01
// gives 0x10 again.
Bytes FrameServer::descramble(const Bytes& wire, uint32_t key) {
    Bytes plain = wire;
    size_t whole = plain.size() - plain.size() % 4;
    for (size_t i = 0; i < plain.size(); ++i) {
        plain[i] = static_cast<uint8_t>(~plain[i]);
        if (i < whole) plain[i] ^= static_cast<uint8_t>(key >> (8 * (i % 4)));
    }
    return plain;
}

Bytes le32(uint32_t value) {
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 24)};
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes text(const std::string& value) {
    return Bytes(value.begin(), value.end());
}

// A value longer than the field is cut and then has no zero after it; "abc" in 5 bytes is a, b, c,
// 0, 0.
Bytes field(const std::string& value, size_t size) {
    Bytes bytes(size, 0);
    for (size_t i = 0; i < value.size() && i < size; ++i) bytes[i] = static_cast<uint8_t>(value[i]);
    return bytes;
}

}  // namespace support
