/*
 * Drives actions on nodes. The manager keeps one list of entries, each pairing an owned action
 * with a plain node pointer, and tick steps those whose node is running. Removal first marks an
 * entry; compact erases it, but not during a tick, so the indexes of the running loop stay good.
 * TimedAction turns frame times into the progress that update receives.
 */
#include "actions/Action.h"

#include <algorithm>

#include "scene/Node.h"

namespace engine {

void Action::start(Node* target) {
    _target = target;
}

void Action::stop() {
    _target = nullptr;
}

bool TimedAction::initDuration(float seconds) {
    _duration = std::max(seconds, 0.f);
    return true;
}

void TimedAction::start(Node* target) {
    Action::start(target);
    _elapsed = 0;
    _first = true;
}

void TimedAction::step(float dt) {
    if (_first) {
        _first = false;
        _elapsed = dt;
    } else {
        _elapsed += dt;
    }
    // A length of 0 goes straight to 1 and avoids a division by zero. Only the progress is capped:
    // at 2.5 s of a 2 s action update gets 1, while _elapsed keeps the extra 0.5 for a container
    // to pass on.
    update(_duration > 0 ? std::min(1.f, _elapsed / _duration) : 1.f);
}

void ActionManager::add(Action* action, Node* target) {
    if (!action || !target) return;
    auto entry = std::make_unique<Entry>();
    entry->action = action;
    entry->target = target;
    _entries.push_back(std::move(entry));
    // The entry is already listed, so code run by start can find or remove the action.
    action->start(target);
}

void ActionManager::remove(Action* action) {
    for (auto& entry : _entries) {
        if (entry->action.get() == action && !entry->removed) {
            entry->removed = true;
            Handle<Action> keep = entry->action;
            action->stop();
        }
    }
    compact();
}

void ActionManager::removeByTag(int tag, Node* target) {
    for (auto& entry : _entries) {
        if (entry->target == target && !entry->removed && entry->action->getTag() == tag) {
            entry->removed = true;
            Handle<Action> keep = entry->action;
            keep->stop();
            break;
        }
    }
    compact();
}

void ActionManager::removeAll(Node* target) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (entry.target == target && !entry.removed) {
            // Marked before stop runs, so a removal made from within stop passes over this entry.
            entry.removed = true;
            Handle<Action> keep = entry.action;
            keep->stop();
        }
    }
    compact();
}

void ActionManager::forget(Node* target) {
    for (auto& entry : _entries) {
        if (entry->target == target) entry->removed = true;
    }
    compact();
}

Action* ActionManager::findByTag(int tag, const Node* target) const {
    for (const auto& entry : _entries) {
        if (entry->target == target && !entry->removed && entry->action->getTag() == tag) return entry->action;
    }
    return nullptr;
}

size_t ActionManager::count(const Node* target) const {
    return std::count_if(_entries.begin(), _entries.end(),
                         [&](const auto& entry) { return entry->target == target && !entry->removed; });
}

void ActionManager::compact() {
    if (_ticking) return;
    std::erase_if(_entries, [](const auto& entry) { return entry->removed; });
}

void ActionManager::tick(float dt) {
    _ticking = true;
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* entry = _entries[i].get();
        // The target is not owned here, so a node must be dropped through forget or removeAll
        // before it dies.
        if (entry->removed || !entry->target->isRunning()) continue;
        // The action may remove its own node; both live until the step returns.
        Handle<Node> target(entry->target);
        Handle<Action> action = entry->action;
        action->step(dt);
        entry = _entries[i].get();
        // When the step itself removed the action, the entry is already marked and must not be
        // stopped again.
        if (!entry->removed && action->isDone()) {
            entry->removed = true;
            action->stop();
        }
    }
    _ticking = false;
    compact();
}

}  // namespace engine
