#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/FrameServer.h"

namespace support {

/// A loopback picture catalogue: framed like the other services, but it answers every request that comes on a
/// connection until the client closes it.
class CatalogueServer {
public:
    using Handler = std::function<Bytes(const Bytes& request)>;
    CatalogueServer(const std::string& address, uint16_t port, uint32_t frameKey, Handler handler);
    ~CatalogueServer();
    CatalogueServer(const CatalogueServer&) = delete;
    CatalogueServer& operator=(const CatalogueServer&) = delete;

    std::vector<Bytes> requests();
    int connections() const { return _connections; }

private:
    void serve();
    void handle(int connection);

    int _listener = -1;
    uint32_t _key;
    Handler _handler;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _connections{0};
    std::mutex _lock;
    std::vector<Bytes> _requests;
    std::thread _thread;
};

}  // namespace support
