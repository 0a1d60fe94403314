#pragma once

#include <cstdint>
#include <mutex>

namespace tovalin::sdk {

/// A 48-bit linear congruential generator giving 31-bit draws, seeded on first use from the run's seed or else the wall clock. Locked, so
/// any thread may draw.
class RandomSource {
public:
    RandomSource();
    uint32_t draw();
    void seed(uint64_t value);
    /// The seed that every generator made from now on starts with (0: the wall clock).
    static void seedAll(uint64_t value);

private:
    std::mutex _lock;
    bool _seeded = false;
    uint64_t _state = 0;
};

}  // namespace tovalin::sdk
