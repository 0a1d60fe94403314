#pragma once

#include <functional>
#include <mutex>
#include <vector>

/// The catalogue pictures the hub knows of, and the one hub that hears when a category's list changes. Engine
/// thread; the list changes only under `mutex()`, so that a worker may read it.
class RemotePictures {
public:
    struct Picture {
        int id = 0;
        int type = 0;
        int price = 0;
    };
    static RemotePictures& instance();

    const std::vector<Picture>& known() const { return _known; }
    void replaceKnown(std::vector<Picture> pictures);
    /// Forgets one picture (a deletion).
    void forget(int type, int id);
    std::recursive_mutex& mutex() { return _mutex; }

    /// Null clears it.
    void setReceiver(std::function<void(int type)> receiver) { _receiver = std::move(receiver); }
    /// Asks for a category's list; without a catalogue server the receiver hears at once that nothing came.
    void request(int type);
    void setRequester(std::function<void(int type)> requester) { _requester = std::move(requester); }
    void notify(int type) {
        if (_receiver) _receiver(type);
    }

private:
    std::vector<Picture> _known;
    std::recursive_mutex _mutex;
    std::function<void(int)> _receiver;
    std::function<void(int)> _requester;
};
