#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace support {

/// A loopback address of this process's own (127.x.y.z), so that test programs running side by side can each listen
/// on the fixed ports of our services. Each call gives a new one.
std::string loopbackAddress();

/// A port on which nothing listens, at `address`.
uint16_t closedPort(const std::string& address);

/// A listening socket at `address`:`port` (0 picks a free port, which `boundPort` then tells). Throws
/// std::runtime_error naming the address when it cannot bind or listen, so that a test fails at its start and says
/// why, rather than later with a refused connection.
int listenOn(const std::string& address, uint16_t port, int backlog = 8);
uint16_t boundPort(int listener);

/// Accepts on `listener` until `stopping` is set, handing each connection to `handle` on a thread of its own; joins
/// them all before it returns. `handle` closes its connection.
void acceptUntilStopped(int listener, const std::atomic<bool>& stopping, const std::function<void(int)>& handle);

}  // namespace support
