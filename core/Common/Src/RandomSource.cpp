/*
 * Steps a 48-bit state under a lock and returns its top 31 bits. An unseeded generator seeds
 * itself at its first draw: a nonzero `seedAll` value wins, then the host's run seed, then the
 * wall clock.
 */
#include "RandomSource.h"

#include <atomic>

#include "HostSettings.h"
#include "base/Clock.h"

namespace tovalin::sdk {
namespace {

// The constants of POSIX `lrand48`; with 0x330E as the low seed word, equal 32-bit seeds give
// equal draws.
constexpr uint64_t kMultiplier = 0x5DEECE66Dull;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask = (1ull << 48) - 1;
std::atomic<uint64_t> fixedSeed{0};

}  // namespace

RandomSource::RandomSource() = default;

void RandomSource::seed(uint64_t value) {
    std::lock_guard lock(_lock);
    _state = ((value << 16) | 0x330E) & kMask;
    _seeded = true;
}

void RandomSource::seedAll(uint64_t value) {
    fixedSeed = value;
}

uint32_t RandomSource::draw() {
    std::lock_guard lock(_lock);
    if (!_seeded) {
        uint64_t value = fixedSeed.load();
        if (value == 0) {
            auto runSeed = host::HostSettings::instance().seed();
            value = runSeed ? *runSeed : static_cast<uint64_t>(engine::Clock::wallSeconds());
        }
        _state = ((value << 16) | 0x330E) & kMask;
        _seeded = true;
    }
    _state = (_state * kMultiplier + kIncrement) & kMask;
    return static_cast<uint32_t>(_state >> 17);
}

}  // namespace tovalin::sdk
