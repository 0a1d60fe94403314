#pragma once

#include <cstdint>

// A round's state folded into one number, value by value (FNV-1a over whole values), so that a seeded run of a round
// can be pinned by a test and any change of behaviour shows.
class RoundHash {
public:
    void mix(int64_t value) {
        _h ^= static_cast<uint64_t>(value);
        _h *= 1099511628211ULL;
    }
    uint64_t value() const { return _h; }

private:
    uint64_t _h = 1469598103934665603ULL;
};
