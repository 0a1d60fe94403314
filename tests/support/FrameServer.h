#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

using Bytes = std::vector<uint8_t>;

/// How the server answers one request.
struct FrameReply {
    enum Mode {
        Answer,  // the body, framed and scrambled
        Raw,     // `bytes` as they stand: a hand-made frame, damaged or not
        Silent,  // keeps the connection open and never answers
        Close,   // closes without a word
    };
    Mode mode = Answer;
    Bytes bytes;
    /// Waits this long before answering.
    int delayMs = 0;
    /// Sends only the first `cut` bytes of what it would send (then stays silent), when not negative.
    int cut = -1;

    static FrameReply answer(Bytes body) { return {Answer, std::move(body)}; }
    static FrameReply raw(Bytes frame) { return {Raw, std::move(frame)}; }
    static FrameReply silent() { return {Silent, {}}; }
    static FrameReply close() { return {Close, {}}; }
};

/// A loopback server of our framed services: a 32-bit little-endian length, then the body scrambled with the frame
/// key. It descrambles requests and scrambles replies with its own code, written apart from the client's.
class FrameServer {
public:
    using Handler = std::function<FrameReply(const Bytes& request)>;
    /// How many requests a connection carries: one, as the command server takes them, or as many as the client
    /// sends before it closes, as the picture catalogue takes them.
    enum class Requests { One, UntilClosed };

    FrameServer(const std::string& address, uint16_t port, uint32_t frameKey, Handler handler,
                Requests requests = Requests::One);
    ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    /// The plain bodies of the requests so far.
    std::vector<Bytes> requests();
    int connections() const { return _connections; }
    bool listening() const { return _listener >= 0; }

    /// The frame scramble of the servers: per byte, XOR with the key byte of its place in a whole word, then NOT.
    static Bytes scramble(const Bytes& plain, uint32_t key);
    static Bytes descramble(const Bytes& wire, uint32_t key);

private:
    void serve();
    void handle(int connection);
    /// Answers one request as the handler says; false when the connection is done with.
    bool answer(int connection, const Bytes& plain);

    int _listener = -1;
    uint32_t _key;
    Handler _handler;
    Requests _perConnection;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _connections{0};
    std::mutex _lock;
    std::vector<Bytes> _requests;
    std::thread _thread;
};

/// Little-endian helpers for writing expected bytes in tests.
Bytes le32(uint32_t value);
Bytes operator+(Bytes a, const Bytes& b);
Bytes text(const std::string& value);
/// `value` in a zero-padded field of `size` bytes.
Bytes field(const std::string& value, size_t size);

}  // namespace support
