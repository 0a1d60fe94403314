#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace support {

/// Stands in for the system resolver while it lives: answers the names of its table with their IPv4 addresses in
/// the order given, fails any other name, and while held keeps every lookup waiting (up to 3 s), as a resolver that
/// never answers does.
class FakeResolver {
public:
    FakeResolver();
    ~FakeResolver();
    FakeResolver(const FakeResolver&) = delete;
    FakeResolver& operator=(const FakeResolver&) = delete;

    void answer(const std::string& name, std::vector<std::string> addresses, std::string canonicalName = "");
    void hold();
    /// Lookups asked so far, and the last name asked.
    int lookups() const;
    std::string lastName() const;

    /// Puts the system resolver back and lets held lookups go. True when every lookup asked of this one has then
    /// ended and dropped what it held within `within`. Nothing else may be asked of it afterwards.
    bool restore(std::chrono::milliseconds within = std::chrono::seconds(5));

private:
    struct State;
    std::shared_ptr<State> _state;
    bool _restored = false;
};

}  // namespace support
