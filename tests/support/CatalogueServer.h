#pragma once

#include <functional>
#include <string>

#include "support/FrameServer.h"

namespace support {

/// A loopback picture catalogue: framed like the other services, but it answers every request that comes on a
/// connection until the client closes it.
class CatalogueServer : public FrameServer {
public:
    using Handler = std::function<Bytes(const Bytes& request)>;
    CatalogueServer(const std::string& address, uint16_t port, uint32_t frameKey, Handler handler)
        : FrameServer(
              address, port, frameKey,
              [handler = std::move(handler)](const Bytes& request) { return FrameReply::answer(handler(request)); },
              Requests::UntilClosed) {}
};

}  // namespace support
