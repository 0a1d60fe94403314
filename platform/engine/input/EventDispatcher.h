#pragma once

#include <map>
#include <vector>

#include "base/Ref.h"
#include "input/KeyListener.h"
#include "input/Touch.h"
#include "input/TouchListener.h"
#include "math/Geometry.h"

namespace engine {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger of an input event: its id and its location in design units.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

/// Hands touches, keys and the wheel to the listeners of the nodes on screen: the overlay first, then the running
/// scene. Nodes that are hidden (or have a hidden ancestor) or not running hear nothing. A node may be removed, or
/// remove itself, from inside a handler. Engine thread only.
class EventDispatcher {
public:
    void add(TouchListener* listener, Node* node);
    void add(MultiTouchListener* listener, Node* node);
    void add(KeyListener* listener, Node* node);
    void remove(Ref* listener);
    /// Forgets every listener of the node (it is dying or cleaned up).
    void removeAll(Node* node);

    /// One event for one or more fingers. A finger that goes down twice is first cancelled; a move, end or cancel of
    /// a finger that is not down is ignored.
    void dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    /// Cancels every finger that is down (background, scene change is not a reason).
    void cancelAllTouches();
    void dispatchKey(int key, bool pressed);
    /// The wheel at a point; false when no node took it.
    bool dispatchWheel(Vec2 location, float lines);
    /// Fingers down now.
    size_t touchesDown() const { return _touches.size(); }

private:
    enum class Kind { OneByOne, AllAtOnce, Keys };
    struct Bound {
        Handle<Ref> listener;
        Node* node;
        Kind kind;
        unsigned long long order;
    };
    /// Listeners of one kind whose nodes hear events now, front to back.
    std::vector<Bound> listening(Kind kind) const;
    bool stillBound(const Ref* listener) const;
    void beginTouch(Touch* touch);
    void claimedPhase(TouchPhase phase, Touch* touch);
    void allAtOncePhase(TouchPhase phase, const std::vector<Touch*>& touches);

    std::vector<Bound> _listeners;
    std::map<int, Handle<Touch>> _touches;
    std::map<int, std::vector<Handle<TouchListener>>> _claims;
    std::map<int, bool> _swallowed;
    unsigned long long _next = 0;
};

}  // namespace engine
