#include "ui/DragPanel.h"

namespace engine::ui {

bool DragPanel::init() {
    if (!Layout::init()) return false;
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

bool DragPanel::busyWith(Touch* touch) const {
    // The dispatcher lets go of a touch when its finger lifts; a touch only this panel still holds has ended
    // unheard (its row was taken away in mid-drag) and must not block the next one.
    return _touch && _touch.get() != touch && _touch->getReferenceCount() > 1;
}

bool DragPanel::onPress(Touch* touch) {
    if (busyWith(touch)) return true;
    if (_dragging) finish();
    _touch = touch;
    _dragging = false;
    caught();
    return true;
}

void DragPanel::follow(Touch* touch, Widget* sender) {
    if (_touch.get() != touch) return;
    if (!_dragging) {
        if (travel(touch->getLocation() - touch->getStartLocation()) < kDragThreshold) return;
        _dragging = true;
        dragStarted();
        // From here on the finger drags the panel: the row it started on loses the touch.
        if (sender && sender != this) sender->cancelTouch();
    }
    draggedBy(touch->getDelta());
}

void DragPanel::finish() {
    bool dragged = _dragging;
    _dragging = false;
    _touch = nullptr;
    if (dragged) dragEnded();
}

void DragPanel::onDrag(Touch* touch) {
    follow(touch, this);
}
void DragPanel::onRelease(Touch*) {
    finish();
}
void DragPanel::onCancel(Touch*) {
    finish();
}

void DragPanel::interceptTouch(Widget* sender, TouchEventType type, Touch* touch) {
    switch (type) {
        case TouchEventType::Began:
            onPress(touch);
            break;
        case TouchEventType::Moved:
            follow(touch, sender);
            break;
        case TouchEventType::Ended:
        case TouchEventType::Canceled:
            if (_touch.get() == touch) finish();
            break;
    }
    Widget::interceptTouch(sender, type, touch);
}

}  // namespace engine::ui
