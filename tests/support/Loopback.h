#pragma once

#include <cstdint>
#include <string>

namespace support {

/// A loopback address of this process's own (127.x.y.z), so that test programs running side by side can each listen
/// on the fixed ports of our services. Each call gives a new one.
std::string loopbackAddress();

/// A port on which nothing listens, at `address`.
uint16_t closedPort(const std::string& address);

}  // namespace support
