/*
 * Drives an inner Layout from two ScrollAxis objects. Drags, wheel turns, calls from code and
 * frame steps change the axes; apply then copies their offsets to the inner container and fires
 * the events. updateBounds has to follow a change of size or direction, because the axes clamp to
 * the bounds it sets. Vertically the lowest offset shows the top of the content and 0 its bottom;
 * horizontally 0 shows the left side.
 */
#include "ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

bool ScrollView::init() {
    if (!DragPanel::init()) return false;
    _inner = Layout::create();
    // The qualified call matters: this class's own addChild forwards to _inner and would add it to
    // itself.
    Node::addChild(_inner.get());
    _x.setBounce(true);
    _y.setBounce(true);
    updateBounds();
    return true;
}

void ScrollView::setDirection(ScrollDirection direction) {
    _direction = direction;
    updateBounds();
}

void ScrollView::setBounceEnabled(bool bounce) {
    _x.setBounce(bounce);
    _y.setBounce(bounce);
}

void ScrollView::setInertiaScrollEnabled(bool inertia) {
    _x.setInertia(inertia);
    _y.setInertia(inertia);
}

void ScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // The size may be set before init has made _inner. Passing the inner size again grows it to
    // fill a larger window and refreshes the bounds.
    if (_inner) setInnerContainerSize(_inner->getContentSize());
}

// Example: window height 300, inner height 1000 and offset -500 leave _topGap at -200. If the
// inner height grows to 1200, the new offset is 300 - 1200 + 200 = -700, which shows the same
// rows. Any glide or throw stops.
void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    _inner->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    updateBounds();
    // What showed at the top stays at the top when the window or the inner container changes size.
    _y.jumpTo(view.height - _inner->getContentSize().height - _topGap);
    _x.jumpTo(_x.offset());
    apply(false);
}

void ScrollView::updateBounds() {
    const Size& view = getContentSize();
    Size inner = _inner ? _inner->getContentSize() : view;
    float top = view.height - inner.height;
    // An axis that does not scroll gets equal bounds, which pin it: x at 0, y with the tops
    // aligned. A window 300 high over 1000 of content gives y the range -700 to 0.
    _x.setBounds(scrollsX() ? view.width - inner.width : 0, 0);
    _y.setBounds(top, scrollsY() ? 0 : top);
    _x.setOverscroll(view.width / 4);
    _y.setOverscroll(view.height / 4);
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    _x.jumpTo(position.x);
    _y.jumpTo(position.y);
    apply(false);
}

void ScrollView::jumpToTop() {
    setInnerContainerPosition({_x.offset(), _y.min()});
}
void ScrollView::jumpToBottom() {
    setInnerContainerPosition({_x.offset(), _y.max()});
}
void ScrollView::jumpToLeft() {
    setInnerContainerPosition({_x.max(), _y.offset()});
}
void ScrollView::jumpToRight() {
    setInnerContainerPosition({_x.min(), _y.offset()});
}
void ScrollView::scrollToTop(float seconds) {
    scrollToPosition({_x.offset(), _y.min()}, seconds);
}
void ScrollView::scrollToBottom(float seconds) {
    scrollToPosition({_x.offset(), _y.max()}, seconds);
}
void ScrollView::scrollToLeft(float seconds) {
    scrollToPosition({_x.max(), _y.offset()}, seconds);
}
void ScrollView::scrollToRight(float seconds) {
    scrollToPosition({_x.min(), _y.offset()}, seconds);
}

void ScrollView::scrollToPosition(Vec2 position, float seconds) {
    _x.glideTo(position.x, seconds);
    _y.glideTo(position.y, seconds);
    // With no time to glide, the axes have already jumped, so the move is shown at once. Unlike
    // the jumpTo methods, this fires events.
    if (seconds <= 0) apply(true);
}

bool ScrollView::isScrolling() const {
    return isDragging() || _x.moving() || _y.moving();
}

void ScrollView::onEnter() {
    DragPanel::onEnter();
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    _x.update(dt);
    _y.update(dt);
    bool moving = _x.moving() || _y.moving();
    // The step that brings an axis to rest has changed its offset as well, so one more apply
    // follows after moving turns false.
    if (moving || _wasMoving) apply(true);
    if (_wasMoving && !moving && !isDragging()) fire(ScrollEventType::ScrollingEnded);
    _wasMoving = moving;
}

void ScrollView::apply(bool notify) {
    Vec2 before = _inner->getPosition();
    Vec2 now{_x.offset(), _y.offset()};
    _inner->setPosition(now);
    // Stored before the events fire; setInnerContainerSize needs it to keep the same rows in view.
    _topGap = getContentSize().height - (now.y + _inner->getContentSize().height);
    const float eps = 0.01f;
    bool top = now.y <= _y.min() + eps, bottom = now.y >= _y.max() - eps;
    bool left = now.x >= _x.max() - eps, right = now.x <= _x.min() + eps;
    bool moved = std::fabs(now.x - before.x) > eps || std::fabs(now.y - before.y) > eps;
    if (notify && moved) {
        fire(ScrollEventType::Scrolling);
        // Edge events fire on arrival only, when the flag from the last apply was still false.
        if (scrollsY() && top && !_atTop) fire(ScrollEventType::ScrollToTop);
        if (scrollsY() && bottom && !_atBottom) fire(ScrollEventType::ScrollToBottom);
        if (scrollsX() && left && !_atLeft) fire(ScrollEventType::ScrollToLeft);
        if (scrollsX() && right && !_atRight) fire(ScrollEventType::ScrollToRight);
    }
    // Updated on silent moves too, so an edge reached from code is not reported by a later move
    // that stays there.
    _atTop = top, _atBottom = bottom, _atLeft = left, _atRight = right;
}

void ScrollView::fire(ScrollEventType type) {
    if (!_callback) return;
    // Holds the view while the callback runs, as the callback may remove it from its parent.
    Handle<ScrollView> self(this);
    _callback(this, type);
}

// Counts only the directions that scroll: in a vertical view a move of (30, 4) travels 4.
float ScrollView::travel(Vec2 moved) const {
    return std::max(scrollsX() ? std::fabs(moved.x) : 0.0f, scrollsY() ? std::fabs(moved.y) : 0.0f);
}

// jumpTo clamps, so a list caught while past its edge goes to that edge.
void ScrollView::caught() {
    // A finger on a moving list stops it where it is.
    _x.jumpTo(_x.offset());
    _y.jumpTo(_y.offset());
}

void ScrollView::dragStarted() {
    _x.beginDrag();
    _y.beginDrag();
}

void ScrollView::draggedBy(Vec2 delta) {
    if (scrollsX()) _x.drag(delta.x);
    if (scrollsY()) _y.drag(delta.y);
    apply(true);
}

void ScrollView::dragEnded() {
    _x.endDrag();
    _y.endDrag();
    // Makes the next update report ScrollingEnded even if the release started no motion; after a
    // throw, the report waits until it rests.
    _wasMoving = true;
}

bool ScrollView::takeWheel(Vec2 worldPoint, float lines) {
    if (!isVisibleOnScreen() || !isEnabled() || !hitTest(worldPoint)) return false;
    if (scrollsY()) {
        // One positive line moves 90 units towards the top, or towards the left in a horizontal
        // view. jumpTo clamps, so the wheel cannot pull past an edge.
        _y.jumpTo(_y.offset() - lines * kWheelStep);
    } else {
        _x.jumpTo(_x.offset() + lines * kWheelStep);
    }
    apply(true);
    // A wheel step leaves no motion for update to see ending, so the end is reported here.
    fire(ScrollEventType::ScrollingEnded);
    return true;
}

}  // namespace engine::ui
