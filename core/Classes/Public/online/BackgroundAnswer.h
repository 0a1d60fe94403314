#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace ns_common {

/// One answer asked of a server on a thread of its own, so that a screen never waits on the network: the screen
/// starts it and takes the answer from a later frame. When the screen goes first, the request runs to its own end in
/// the background and its answer is dropped with the last share of the state. `fetch` must not touch the screen.
template <class T>
class BackgroundAnswer {
public:
    void start(std::function<T()> fetch) {
        auto state = std::make_shared<State>();
        _state = state;
        try {
            std::thread([state, fetch = std::move(fetch)] {
                T value = fetch();
                std::lock_guard<std::mutex> lock(state->lock);
                state->value = std::move(value);
            }).detach();
        } catch (const std::system_error&) {
            // No thread to be had: no answer, as when the server is away.
            std::lock_guard<std::mutex> lock(state->lock);
            state->value = T{};
        }
    }

    /// The answer, once, in the first frame after it came; empty before that and after.
    std::optional<T> take() {
        if (!_state) return std::nullopt;
        std::optional<T> value;
        {
            std::lock_guard<std::mutex> lock(_state->lock);
            value.swap(_state->value);
        }
        if (value) _state.reset();
        return value;
    }

    bool pending() const { return _state != nullptr; }

private:
    struct State {
        std::mutex lock;
        std::optional<T> value;
    };
    std::shared_ptr<State> _state;
};

}  // namespace ns_common
