#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace support {

/// A loopback name server on UDP port 53 of `address`, for the SDK's own DNS client.
class DnsServer {
public:
    enum Mode {
        Answer,     // one A record of `answer` for any name
        Refused,    // reply code 5
        Empty,      // a well-formed reply with no answers
        Elsewhere,  // the right answer, but sent from another address
        Silent,     // reads and never replies
    };

    /// Throws std::runtime_error when the port cannot be bound (it needs the right to bind port 53).
    DnsServer(const std::string& address, Mode mode, const std::string& answer = "");
    ~DnsServer();
    DnsServer(const DnsServer&) = delete;
    DnsServer& operator=(const DnsServer&) = delete;

    int queries() const { return _queries; }
    /// The name asked in the last query, as dotted text.
    std::string lastName() const;

private:
    void serve();

    Mode _mode;
    std::string _answer;
    int _sock = -1;
    int _other = -1;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _queries{0};
    mutable std::mutex _lock;
    std::string _lastName;
    std::thread _thread;
};

}  // namespace support
