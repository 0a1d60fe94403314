#pragma once

#include "ui/ScrollAxis.h"

namespace engine::ui {

/// Pages side by side, turned by a finger: on release the track settles on the nearest page, or on the next one in
/// the direction of a quick flick. Page i rests at offset -i x page width. Plain values.
class PageTrack {
public:
    static constexpr float kTurnSeconds = 0.3f;
    /// A flick faster than this turns the page however short it was.
    static constexpr float kFlickSpeed = 600.0f;

    void setPages(int count, float pageWidth);
    int pageCount() const { return _count; }
    /// The page the track rests at or is settling on.
    int currentPage() const { return _current; }

    void jumpToPage(int page);
    void scrollToPage(int page, float seconds = kTurnSeconds);

    void beginDrag() { _axis.beginDrag(); }
    void drag(float delta) { _axis.drag(delta); }
    void endDrag();

    /// Steps the glide. True once, on the frame a turn to another page comes to rest.
    bool update(float dt);

    float offset() const { return _axis.offset(); }
    bool dragging() const { return _axis.dragging(); }
    bool moving() const { return _axis.moving(); }

private:
    int clampPage(int page) const;

    ScrollAxis _axis;
    int _count = 0;
    float _width = 0;
    int _current = 0;
    int _restingPage = 0;
};

}  // namespace engine::ui
