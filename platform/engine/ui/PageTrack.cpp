/*
 * Turns drags and glides of a ScrollAxis into whole pages. `_current` is the page aimed at and
 * `_restingPage` the one last settled on; they differ while a turn is under way, and update()
 * reports the turn when the axis stops and makes them equal. setPages() has to come first, as
 * offsets are computed from the page width.
 */
#include "ui/PageTrack.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void PageTrack::setPages(int count, float pageWidth) {
    _count = std::max(0, count);
    _width = std::max(0.0f, pageWidth);
    _axis.setInertia(false);
    _axis.setOverscroll(_width / 3);
    // Offsets run to the negative side: three pages of width 400 give bounds from -800 to 0.
    _axis.setBounds(-std::max(0, _count - 1) * _width, 0);
    _current = clampPage(_current);
    _restingPage = clampPage(_restingPage);
    if (!_axis.dragging() && !_axis.moving()) _axis.jumpTo(-_current * _width);
}

int PageTrack::clampPage(int page) const {
    return std::clamp(page, 0, std::max(0, _count - 1));
}

void PageTrack::jumpToPage(int page) {
    _current = clampPage(page);
    // Setting both pages together keeps update() from reporting a jump as a turn.
    _restingPage = _current;
    _axis.jumpTo(-_current * _width);
}

void PageTrack::scrollToPage(int page, float seconds) {
    _current = clampPage(page);
    _axis.glideTo(-_current * _width, seconds);
}

void PageTrack::endDrag() {
    if (!_axis.dragging()) return;
    _axis.endDrag();
    if (_width <= 0 || _count == 0) return;
    float velocity = _axis.releaseVelocity();
    // At width 300, offset -420 is position 1.4, so page 1 is nearest. A release at -700 with page
    // 1 resting then aims at page 2. Once the drag has carried the nearest page beyond the resting
    // one, the flick adds no further page. scrollToPage() clamps a target past either end.
    float position = -_axis.offset() / _width;
    int nearest = static_cast<int>(std::lround(position));
    int target = nearest;
    // A flick turns one page from where the drag began, even when it moved less than half a page.
    if (velocity < -kFlickSpeed && nearest <= _restingPage) target = _restingPage + 1;
    if (velocity > kFlickSpeed && nearest >= _restingPage) target = _restingPage - 1;
    scrollToPage(target);
}

bool PageTrack::update(float dt) {
    _axis.update(dt);
    if (_axis.dragging() || _axis.moving()) return false;
    if (_current == _restingPage) return false;
    _restingPage = _current;
    return true;
}

}  // namespace engine::ui
