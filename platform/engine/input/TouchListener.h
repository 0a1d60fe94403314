#pragma once

#include <functional>
#include <vector>

#include "base/Ref.h"
#include "input/Touch.h"

namespace engine {

class Node;

/// Hears touches one by one. Listeners are asked front to back (by the drawing order of their nodes); a listener
/// gets the moves and the end of a touch only when its `onTouchBegan` claimed it. A claimed touch on a swallowing
/// listener reaches no listener behind it, nor any all-at-once listener, in any phase.
class TouchListener : public Ref {
public:
    static TouchListener* create() { return make<TouchListener>(); }
    bool init() { return true; }

    /// Returns whether the listener claims the touch. Without a handler it never claims.
    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    Node* getNode() const { return _node; }
    TouchListener() = default;

private:
    friend class EventDispatcher;
    Node* _node = nullptr;
    bool _swallow = false;
    bool _enabled = true;
};

/// Hears every touch that no swallowing listener took, all at once: each event carries the touches that changed
/// (every finger that is down, for moves).
class MultiTouchListener : public Ref {
public:
    static MultiTouchListener* create() { return make<MultiTouchListener>(); }
    bool init() { return true; }

    std::function<void(const std::vector<Touch*>&)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&)> onTouchesCancelled;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    Node* getNode() const { return _node; }
    MultiTouchListener() = default;

private:
    friend class EventDispatcher;
    Node* _node = nullptr;
    bool _enabled = true;
};

}  // namespace engine
