#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

/// Per-frame updates and timers of nodes, ticked once a frame by the director. A timer of a node that is not
/// running waits; one whose node dies is dropped. Timers added during a tick first run in the next one.
class Scheduler {
public:
    /// Calls `callback(dt)` after `delay`, then every `interval` seconds, `repeat` more times (forever when
    /// negative). An interval shorter than a frame fires once a frame, with the time since the last call.
    void schedule(Node* owner, const std::string& key, std::function<void(float)> callback, float interval, int repeat,
                  float delay);
    void unschedule(Node* owner, const std::string& key);
    bool isScheduled(const Node* owner, const std::string& key) const;
    void unscheduleAll(Node* owner);
    /// Calls the node's `update(dt)` every frame, before the timers.
    void scheduleUpdate(Node* owner);
    void unscheduleUpdate(Node* owner);

    /// Runs one frame of `dt` seconds. A timer removed or replaced during the tick does not run again.
    void tick(float dt);
    /// Game time is multiplied by this (1 normally).
    void setTimeScale(float scale) { _timeScale = scale; }
    float timeScale() const { return _timeScale; }

private:
    struct Timer {
        Node* owner;
        std::string key;
        std::function<void(float)> callback;
        float interval;
        int repeatsLeft;
        float delay;
        float elapsed = 0;
        bool started = false;
        bool dead = false;
    };
    struct Update {
        Node* owner;
        bool dead = false;
    };
    void compact();
    std::vector<std::unique_ptr<Timer>> _timers;
    std::vector<Update> _updates;
    bool _ticking = false;
    float _timeScale = 1;
};

}  // namespace engine
