/*
 * Turns the touches of a listener into a press, its highlight, and the events and clicks that
 * callers hear. `_activeTouch` is the claimed touch: `touchBegan` sets it, and a release or cancel
 * clears it before the handlers run. The events of a claimed touch also go to the nearest widget
 * ancestor, which may call `cancelTouch` to take the touch over. Callbacks may take widgets out of
 * the tree, so local handles keep this widget and that ancestor alive meanwhile.
 */
#include "ui/Widget.h"

#include "scene/ClipNode.h"

namespace engine::ui {

bool Widget::init() {
    // Widgets stand on their centre; panels move theirs to the corner.
    setAnchorPoint({0.5f, 0.5f});
    _listener = TouchListener::create();
    _listener->setSwallowTouches(_swallow);
    // Starts off, in step with `_touchEnabled`; `setTouchEnabled` switches both.
    _listener->setEnabled(false);
    // The listener dies with the node, so these never outlive `this`.
    _listener->onTouchBegan = [this](Touch* t) { return touchBegan(t); };
    _listener->onTouchMoved = [this](Touch* t) { touchMoved(t); };
    _listener->onTouchEnded = [this](Touch* t) { touchEnded(t); };
    _listener->onTouchCancelled = [this](Touch* t) { touchCancelled(t); };
    addTouchListener(_listener.get());
    return true;
}

Widget::~Widget() = default;

void Widget::setTouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    if (_listener) _listener->setEnabled(enabled);
    // A press under way is cancelled at once, so it cannot end as a click.
    if (!enabled && _activeTouch) cancelTouch();
}

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled && _activeTouch) cancelTouch();
}

void Widget::setBright(bool bright) {
    _bright = bright;
}

void Widget::setSwallowTouches(bool swallow) {
    _swallow = swallow;
    if (_listener) _listener->setSwallowTouches(swallow);
}

bool Widget::takesTaps() const {
    return _touchEnabled && _enabled && isVisibleOnScreen();
}

bool Widget::hitTest(Vec2 worldPoint) const {
    if (!containsWorldPoint(worldPoint)) return false;
    // Climbs to the root, since a clip at any level can hide the point; ancestors that do not clip
    // are passed over even when the point lies outside them.
    for (Node* n = getParent(); n; n = n->getParent()) {
        if (auto* w = dynamic_cast<Widget*>(n); w && w->clipsChildren() && !w->containsWorldPoint(worldPoint)) {
            return false;
        }
        if (auto* clip = dynamic_cast<ClipNode*>(n); clip && !clip->showsWorldPoint(worldPoint)) return false;
    }
    return true;
}

Widget* Widget::widgetParent() const {
    for (Node* n = getParent(); n; n = n->getParent()) {
        if (auto* w = dynamic_cast<Widget*>(n)) return w;
    }
    return nullptr;
}

Color4B Widget::drawColor() const {
    Color3B c = getDisplayedColor();
    if (!_bright || !_enabled) {
        c = {static_cast<unsigned char>(c.r * 0.55f), static_cast<unsigned char>(c.g * 0.55f),
             static_cast<unsigned char>(c.b * 0.55f)};
    }
    return {c, getDisplayedOpacity()};
}

void Widget::setHighlighted(bool on) {
    if (_highlighted == on) return;
    _highlighted = on;
    highlightChanged();
}

void Widget::send(TouchEventType type) {
    if (_touchCallback) _touchCallback(this, type);
}

void Widget::propagate(TouchEventType type, Touch* touch) {
    if (Widget* parent = widgetParent()) {
        Handle<Widget> keep(parent);
        parent->interceptTouch(this, type, touch);
    }
}

void Widget::interceptTouch(Widget* sender, TouchEventType type, Touch* touch) {
    // `sender` stays the widget that claimed the touch, however many ancestors pass it up.
    if (Widget* parent = widgetParent()) {
        Handle<Widget> keep(parent);
        parent->interceptTouch(sender, type, touch);
    }
}

void Widget::cancelTouch() {
    if (!_activeTouch) return;
    Handle<Touch> touch = _activeTouch;
    // Cleared first, so that a handler that cancels again returns at once; the local handle keeps
    // the touch for `onCancel`.
    _activeTouch = nullptr;
    setHighlighted(false);
    Handle<Widget> self(this);
    onCancel(touch.get());
    send(TouchEventType::Canceled);
}

bool Widget::onPress(Touch*) {
    return true;
}
void Widget::onDrag(Touch*) {}
void Widget::onRelease(Touch*) {}
void Widget::onCancel(Touch*) {}

// A held touch blocks a new one only while something besides this widget also refers to it; a
// leftover with no other holder is replaced.
bool Widget::touchBegan(Touch* touch) {
    // One finger at a time; a second one on the same widget goes to what lies behind it.
    if (_activeTouch && _activeTouch->getReferenceCount() > 1) return false;
    if (!_touchEnabled || !_enabled || !isVisibleOnScreen() || !hitTest(touch->getLocation())) return false;
    // A subclass can refuse in `onPress`, before the press state changes; the touch then stays
    // unclaimed.
    if (!onPress(touch)) return false;
    Handle<Widget> self(this);
    _activeTouch = touch;
    setHighlighted(true);
    send(TouchEventType::Began);
    propagate(TouchEventType::Began, touch);
    return true;
}

void Widget::touchMoved(Touch* touch) {
    Handle<Widget> self(this);
    // The interceptor decides first, so that a scroll that starts on this move cancels the press before it is seen.
    propagate(TouchEventType::Moved, touch);
    // The interceptor has just cancelled the press: no drag or Moved follows.
    if (_activeTouch.get() != touch) return;
    // Sliding off the widget drops the highlight but not the press; sliding back restores it, and
    // the release point decides the click.
    setHighlighted(hitTest(touch->getLocation()));
    onDrag(touch);
    send(TouchEventType::Moved);
}

void Widget::touchEnded(Touch* touch) {
    Handle<Widget> self(this);
    Widget* interceptor = widgetParent();
    Handle<Widget> keepInterceptor(interceptor);
    if (_activeTouch.get() == touch) {
        // Cleared before the callbacks, so that one that disables the widget does not also cause a
        // Canceled.
        _activeTouch = nullptr;
        bool inside = _enabled && isVisibleOnScreen() && hitTest(touch->getLocation());
        setHighlighted(false);
        if (inside) {
            onRelease(touch);
            send(TouchEventType::Ended);
            if (_clickCallback) _clickCallback(this);
        } else {
            onCancel(touch);
            send(TouchEventType::Canceled);
        }
    }
    // The handlers may have taken this widget out of the tree; the interceptor found before still ends its drag.
    if (interceptor) interceptor->interceptTouch(this, TouchEventType::Ended, touch);
}

void Widget::touchCancelled(Touch* touch) {
    Handle<Widget> self(this);
    Widget* interceptor = widgetParent();
    Handle<Widget> keepInterceptor(interceptor);
    // Skipped when the touch was cancelled earlier; the interceptor still hears of it below.
    if (_activeTouch.get() == touch) cancelTouch();
    if (interceptor) interceptor->interceptTouch(this, TouchEventType::Canceled, touch);
}

}  // namespace engine::ui
