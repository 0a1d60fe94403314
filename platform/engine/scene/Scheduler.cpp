/*
 * Keeps the nodes' updates and timers and runs them once a tick, updates first. Removal only marks
 * an entry dead; compact erases it at once, or after the tick when one is under way, so callbacks
 * may add and remove freely.
 */
#include "scene/Scheduler.h"

#include <algorithm>

#include "scene/Node.h"

namespace engine {

void Scheduler::schedule(Node* owner, const std::string& key, std::function<void(float)> callback, float interval,
                         int repeat, float delay) {
    // Drops the old timer under this key, so an owner has at most one live timer per key.
    unschedule(owner, key);
    auto timer = std::make_unique<Timer>();
    timer->owner = owner;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(interval, 0.f);
    timer->repeatsLeft = repeat;
    timer->delay = std::max(delay, 0.f);
    _timers.push_back(std::move(timer));
}

void Scheduler::unschedule(Node* owner, const std::string& key) {
    for (auto& timer : _timers) {
        if (timer->owner == owner && timer->key == key) timer->dead = true;
    }
    compact();
}

bool Scheduler::isScheduled(const Node* owner, const std::string& key) const {
    return std::any_of(_timers.begin(), _timers.end(),
                       [&](const auto& t) { return t->owner == owner && t->key == key && !t->dead; });
}

// Timers only; an update is dropped by unscheduleUpdate.
void Scheduler::unscheduleAll(Node* owner) {
    for (auto& timer : _timers) {
        if (timer->owner == owner) timer->dead = true;
    }
    compact();
}

void Scheduler::scheduleUpdate(Node* owner) {
    for (auto& update : _updates) {
        // A second request is ignored, but a dead entry does not count, so an update removed and
        // asked for again in one tick gets a new entry.
        if (update.owner == owner && !update.dead) return;
    }
    _updates.push_back({owner});
}

void Scheduler::unscheduleUpdate(Node* owner) {
    for (auto& update : _updates) {
        if (update.owner == owner) update.dead = true;
    }
    compact();
}

void Scheduler::compact() {
    // Erasing now would shift the entries that tick is indexing.
    if (_ticking) return;
    std::erase_if(_timers, [](const auto& t) { return t->dead; });
    std::erase_if(_updates, [](const Update& u) { return u.dead; });
}

void Scheduler::tick(float dt) {
    dt *= _timeScale;
    _ticking = true;
    // Only what was there when the frame began runs in it; a callback may add, remove or kill anything.
    size_t updates = _updates.size();
    for (size_t i = 0; i < updates; ++i) {
        if (_updates[i].dead || !_updates[i].owner->isRunning()) continue;
        Handle<Node> owner(_updates[i].owner);
        owner->update(dt);
    }
    size_t timers = _timers.size();
    for (size_t i = 0; i < timers; ++i) {
        Timer* timer = _timers[i].get();
        // Dead is tested first, so a dropped entry's owner is never followed. While the owner is
        // not running no time builds up.
        if (timer->dead || !timer->owner->isRunning()) continue;
        Handle<Node> owner(timer->owner);
        timer->elapsed += dt;
        float wait = timer->started ? timer->interval : (timer->delay > 0 ? timer->delay : timer->interval);
        // A long frame fires a short timer more than once, but never more than a few times.
        for (int round = 0; round < 8 && !timer->dead && timer->elapsed >= wait; ++round) {
            float passed;
            if (wait > 0) {
                // The rest carries over: at interval 0.25 a frame of 0.6 fires twice and leaves
                // 0.1.
                timer->elapsed -= wait;
                passed = wait;
            } else {
                passed = timer->elapsed;
                timer->elapsed = 0;
            }
            timer->started = true;
            // The count is of calls after this one: repeat 2 gives three calls, 0 gives one, and a
            // negative count never runs down.
            bool last = timer->repeatsLeft == 0;
            if (timer->repeatsLeft > 0) --timer->repeatsLeft;
            if (last) timer->dead = true;
            auto callback = timer->callback;
            callback(passed);
            // With no interval, elapsed >= wait would stay true and fire up to eight times a
            // frame.
            if (timer->interval <= 0) break;
            wait = timer->interval;
        }
    }
    // Must come before compact, which does nothing during a tick.
    _ticking = false;
    compact();
}

}  // namespace engine
