/*
 * Replaces the process-wide resolver hook with a lambda that answers from a table, so that a test
 * decides what a name resolves to and when. The lambda shares ownership of the state with the
 * object, and one mutex guards the table, the counters and the held flag. Restoring takes the hook
 * out, wakes the waiting lookups, then watches the state's lifetime to learn when the last of them
 * has ended.
 */
#include "support/FakeResolver.h"

#include <arpa/inet.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "KRUClientLib/SWL_Resolver.h"

namespace support {

struct FakeResolver::State {
    mutable std::mutex lock;
    std::condition_variable released;
    bool held = false;
    int lookups = 0;
    std::string lastName;
    std::map<std::string, SWL_Resolution> table;
};

FakeResolver::FakeResolver() : _state(std::make_shared<State>()) {
    // The lookups hold the state, so that one left behind by a stopped thread finds it when it ends.
    SWL_SetResolver([state = _state](const std::string& host, const std::string& service, const addrinfo&) {
        // The wait below releases this lock, so other lookups, answer() and the counters still
        // work during a hold. The count and the name are set before it, so a test can see a lookup
        // that is still held.
        std::unique_lock hold(state->lock);
        ++state->lookups;
        state->lastName = host;
        // Bounded, so that a lookup that cannot be abandoned makes its check fail rather than hang.
        state->released.wait_for(hold, std::chrono::seconds(3), [&] { return !state->held; });
        auto found = state->table.find(host);
        if (found != state->table.end()) {
            // A copy, because the port belongs to this lookup while the table entry serves later
            // ones too.
            SWL_Resolution answer = found->second;
            // The service must be a number, as stoi throws on a name: "80" gives port 80 in
            // network byte order, an empty service gives 0.
            auto port = htons(static_cast<uint16_t>(service.empty() ? 0 : std::stoi(service)));
            for (SWL_ResolvedAddress& entry : answer.addresses)
                reinterpret_cast<sockaddr_in*>(&entry.address)->sin_port = port;
            return answer;
        }
        SWL_Resolution none;
        none.error = EAI_NONAME;
        return none;
    });
}

FakeResolver::~FakeResolver() {
    // restore() gives up _state, so a second call would go through a null pointer.
    if (!_restored) restore();
}

void FakeResolver::answer(const std::string& name, std::vector<std::string> addresses, std::string canonicalName) {
    SWL_Resolution found;
    found.error = 0;
    found.canonicalName = std::move(canonicalName);
    for (const std::string& text : addresses) {
        SWL_ResolvedAddress entry;
        entry.family = AF_INET;
        entry.socktype = SOCK_STREAM;
        entry.protocol = IPPROTO_TCP;
        auto* address = reinterpret_cast<sockaddr_in*>(&entry.address);
        address->sin_family = AF_INET;
        inet_pton(AF_INET, text.c_str(), &address->sin_addr);
        entry.length = sizeof(sockaddr_in);
        found.addresses.push_back(entry);
    }
    std::lock_guard hold(_state->lock);
    _state->table[name] = std::move(found);
}

void FakeResolver::hold() {
    std::lock_guard hold(_state->lock);
    _state->held = true;
}

int FakeResolver::lookups() const {
    std::lock_guard hold(_state->lock);
    return _state->lookups;
}

std::string FakeResolver::lastName() const {
    std::lock_guard hold(_state->lock);
    return _state->lastName;
}

bool FakeResolver::restore(std::chrono::milliseconds within) {
    _restored = true;
    SWL_SetResolver({});
    {
        std::lock_guard hold(_state->lock);
        _state->held = false;
        _state->released.notify_all();
    }
    // A weak pointer sees the state end without keeping it alive.
    std::weak_ptr<State> watch = _state;
    _state.reset();
    // Only lookups still under way hold the state now.
    auto deadline = std::chrono::steady_clock::now() + within;
    while (!watch.expired()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace support
