/*
 * Routes touches, keys and wheel turns to nodes by drawing order, so what is drawn last is asked
 * first. Listeners of the three kinds share one list, and handlers are called while walking
 * copies, so a handler may add or remove listeners midway. A touch that begins is offered to the
 * one-by-one listeners, whose claims decide which of them hear its later phases; what no
 * swallowing listener took then goes to the all-at-once listeners. Claims and swallowed marks are
 * kept by finger id until the touch ends or is cancelled.
 */
#include "input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "scene/ClipNode.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace engine {
namespace {

// The nodes on screen in drawing order. Hidden subtrees take no touches, though they still hear keys.
void collect(Node* node, bool withHidden, std::vector<Node*>& out) {
    if (!withHidden && !node->isVisible()) return;
    // A stencil is drawn first, so it is asked last.
    if (auto* clip = dynamic_cast<ClipNode*>(node); clip && clip->getStencil()) {
        collect(clip->getStencil(), withHidden, out);
    }
    // Relies on the children being sorted by local z-order. With orders -2, -1, 0 and 3, the first
    // two come before the node itself and the last two after it, so the node ranks in front of its
    // negative children only.
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], withHidden, out);
    out.push_back(node);
    for (; i < children.size(); ++i) collect(children[i], withHidden, out);
}

// The overlay is collected after the scene, so its nodes get the highest ranks and are asked
// first. There may be no running scene; the overlay is taken to exist.
std::vector<Node*> hearingNodes(bool withHidden = false) {
    std::vector<Node*> order;
    auto& director = Director::instance();
    if (Scene* scene = director.getRunningScene()) collect(scene, withHidden, order);
    collect(director.getOverlay(), withHidden, order);
    return order;
}

}  // namespace

void EventDispatcher::add(TouchListener* listener, Node* node) {
    if (!listener || !node) return;
    listener->_node = node;
    // The entry owns the listener but holds the node as a plain pointer, so removeAll must run
    // before the node dies. The kind stored here is what makes the later static_cast to the
    // listener's type valid, and the growing order number settles ties on one node.
    _listeners.push_back({listener, node, Kind::OneByOne, ++_next});
}

void EventDispatcher::add(MultiTouchListener* listener, Node* node) {
    if (!listener || !node) return;
    listener->_node = node;
    _listeners.push_back({listener, node, Kind::AllAtOnce, ++_next});
}

void EventDispatcher::add(KeyListener* listener, Node* node) {
    if (!listener || !node) return;
    listener->_node = node;
    _listeners.push_back({listener, node, Kind::Keys, ++_next});
}

void EventDispatcher::remove(Ref* listener) {
    std::erase_if(_listeners, [&](const Bound& b) { return b.listener.get() == listener; });
}

void EventDispatcher::removeAll(Node* node) {
    for (Bound& bound : _listeners) {
        if (bound.node != node) continue;
        // The back pointer is cleared because a listener held elsewhere can outlive the node.
        if (auto* l = dynamic_cast<TouchListener*>(bound.listener.get())) l->_node = nullptr;
        if (auto* l = dynamic_cast<MultiTouchListener*>(bound.listener.get())) l->_node = nullptr;
        if (auto* l = dynamic_cast<KeyListener*>(bound.listener.get())) l->_node = nullptr;
    }
    std::erase_if(_listeners, [&](const Bound& b) { return b.node == node; });
}

// Compares addresses only. Callers hold a handle to the listener meanwhile, so its address cannot
// have passed to a new one.
bool EventDispatcher::stillBound(const Ref* listener) const {
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [&](const Bound& b) { return b.listener.get() == listener; });
}

std::vector<EventDispatcher::Bound> EventDispatcher::listening(Kind kind) const {
    std::vector<Node*> order = hearingNodes(kind == Kind::Keys);
    std::unordered_map<const Node*, size_t> rank;
    // A later place in drawing order is a higher rank. Nodes without a rank are off screen and are
    // left out below.
    for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = i;
    std::vector<Bound> out;
    for (const Bound& bound : _listeners) {
        if (bound.kind == kind && bound.node->isRunning() && rank.count(bound.node)) out.push_back(bound);
    }
    // Front first; on one node, the listener added last first.
    std::sort(out.begin(), out.end(), [&](const Bound& a, const Bound& b) {
        // With ranks 5 and 3 the node of rank 5 goes first; on one node, order 7 goes before order
        // 4.
        size_t ra = rank[a.node], rb = rank[b.node];
        return ra != rb ? ra > rb : a.order > b.order;
    });
    return out;
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    // Handles keep the touches alive through the handlers, even after their entries leave the map.
    std::vector<Handle<Touch>> changed;
    for (const TouchPoint& point : points) {
        auto found = _touches.find(point.id);
        if (phase == TouchPhase::Began) {
            if (found != _touches.end()) {
                // Cancels the old touch where it last was, through all its phases. This erases its
                // map entry, so `found` must not be used afterwards; a new Touch then starts under
                // the same id.
                dispatchTouches(TouchPhase::Cancelled, {{point.id, found->second->getLocation()}});
            }
            Handle<Touch> touch = Touch::create(point.id, point.location);
            _touches[point.id] = touch;
            changed.push_back(touch);
        } else if (found != _touches.end()) {
            found->second->moveTo(point.location);
            changed.push_back(found->second);
        }
    }
    if (changed.empty()) return;

    std::vector<Touch*> unswallowed;
    for (Touch* touch : changed) {
        if (phase == TouchPhase::Began) {
            beginTouch(touch);
        } else {
            claimedPhase(phase, touch);
        }
        // The mark set when the touch began still holds for its moves and its end, which keeps
        // all-at-once listeners out of the whole touch.
        if (!_swallowed[touch->getId()]) unswallowed.push_back(touch);
    }
    if (!unswallowed.empty()) allAtOncePhase(phase, unswallowed);

    // Records go only now, because both steps above still read them for the final phase.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        for (Touch* touch : changed) {
            _claims.erase(touch->getId());
            _swallowed.erase(touch->getId());
            auto found = _touches.find(touch->getId());
            if (found != _touches.end() && found->second.get() == touch) _touches.erase(found);
        }
    }
}

void EventDispatcher::beginTouch(Touch* touch) {
    int id = touch->getId();
    _claims.erase(id);
    _swallowed[id] = false;
    for (const Bound& bound : listening(Kind::OneByOne)) {
        // An earlier handler may have removed or hidden this one's node.
        if (!stillBound(bound.listener) || !bound.node->isRunning() || !bound.node->isVisibleOnScreen()) continue;
        Handle<TouchListener> listener(static_cast<TouchListener*>(bound.listener.get()));
        if (!listener->isEnabled() || !listener->onTouchBegan) continue;
        // Holds the node while its handler runs, since the handler may remove it.
        Handle<Node> node(bound.node);
        // A copy, so that a handler which replaces or clears its own callback does not destroy the
        // function being run.
        auto began = listener->onTouchBegan;
        if (!began(touch)) continue;
        _claims[id].push_back(listener);
        if (listener->isSwallowTouches()) {
            // Say A claims without swallowing and B, behind it, claims and swallows: both hear the
            // later phases, C behind them is never asked, and no all-at-once listener hears the
            // touch.
            _swallowed[id] = true;
            break;
        }
    }
}

// Unlike the first phase, this checks neither visibility nor the enabled flag: a listener that
// claimed a touch still hears its end after being hidden or disabled.
void EventDispatcher::claimedPhase(TouchPhase phase, Touch* touch) {
    auto claim = _claims.find(touch->getId());
    if (claim == _claims.end()) return;
    // Copied because a handler may dispatch touches itself and so change or erase the stored
    // claims.
    auto claimed = claim->second;
    for (const Handle<TouchListener>& listener : claimed) {
        // A node removed in mid-drag takes its listener with it; the rest of the touch goes nowhere.
        if (!stillBound(listener)) continue;
        Handle<Node> node(listener->getNode());
        std::function<void(Touch*)> handler;
        switch (phase) {
            case TouchPhase::Moved:
                handler = listener->onTouchMoved;
                break;
            case TouchPhase::Ended:
                handler = listener->onTouchEnded;
                break;
            case TouchPhase::Cancelled:
                handler = listener->onTouchCancelled;
                break;
            case TouchPhase::Began:
                break;
        }
        if (handler) handler(touch);
    }
}

// Nothing is claimed here, and the listeners are looked up anew for each phase. One that is shown
// or enabled in mid-touch can therefore hear moves without having heard the start.
void EventDispatcher::allAtOncePhase(TouchPhase phase, const std::vector<Touch*>& touches) {
    for (const Bound& bound : listening(Kind::AllAtOnce)) {
        if (!stillBound(bound.listener) || !bound.node->isRunning() || !bound.node->isVisibleOnScreen()) continue;
        Handle<MultiTouchListener> listener(static_cast<MultiTouchListener*>(bound.listener.get()));
        if (!listener->isEnabled()) continue;
        Handle<Node> node(bound.node);
        std::function<void(const std::vector<Touch*>&)> handler;
        switch (phase) {
            case TouchPhase::Began:
                handler = listener->onTouchesBegan;
                break;
            case TouchPhase::Moved:
                handler = listener->onTouchesMoved;
                break;
            case TouchPhase::Ended:
                handler = listener->onTouchesEnded;
                break;
            case TouchPhase::Cancelled:
                handler = listener->onTouchesCancelled;
                break;
        }
        if (handler) handler(touches);
    }
}

void EventDispatcher::cancelAllTouches() {
    std::vector<TouchPoint> points;
    // Gathered first, since dispatching erases from the map that is being walked. All fingers go
    // in one event.
    for (const auto& [id, touch] : _touches) points.push_back({id, touch->getLocation()});
    if (!points.empty()) dispatchTouches(TouchPhase::Cancelled, points);
}

void EventDispatcher::dispatchKey(int key, bool pressed) {
    for (const Bound& bound : listening(Kind::Keys)) {
        if (!stillBound(bound.listener) || !bound.node->isRunning()) continue;
        Handle<KeyListener> listener(static_cast<KeyListener*>(bound.listener.get()));
        if (!listener->isEnabled()) continue;
        Handle<Node> node(bound.node);
        // Asked before the handler runs: a dialog that closes itself on the key still keeps it from the page below.
        const bool swallows = listener->isSwallowKeys() && node->isVisibleOnScreen();
        auto handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler) handler(key);
        // Swallowing does not depend on a handler being set: a visible swallowing listener without
        // one still stops the key. A hidden one hears the key and lets it pass on.
        if (swallows) return;
    }
}

bool EventDispatcher::dispatchWheel(Vec2 location, float lines) {
    std::vector<Node*> order = hearingNodes();
    // Nodes are asked directly, without listeners. The handles keep the whole list alive, as a
    // node that declines the wheel may still remove others.
    std::vector<Handle<Node>> frontToBack(order.rbegin(), order.rend());
    for (Node* node : frontToBack) {
        if (node->isRunning() && node->isVisibleOnScreen() && node->takeWheel(location, lines)) return true;
    }
    return false;
}

}  // namespace engine
