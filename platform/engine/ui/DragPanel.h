#pragma once

#include "ui/Layout.h"

namespace engine::ui {

/// A panel that a finger drags: scroll views and page views. It follows its own touches and those that its rows
/// claimed (they pass them up); once a finger has moved far enough along a direction the panel moves in, the touch
/// becomes a drag and the row that had it hears Canceled, so a drag is never a tap.
class DragPanel : public Layout {
public:
    /// How far a finger moves before a touch becomes a drag, in design units.
    static constexpr float kDragThreshold = 10;

    bool init() override;
    void interceptTouch(Widget* sender, TouchEventType type, Touch* touch) override;
    bool isDragging() const { return _dragging; }

public:
    DragPanel() = default;

protected:
    /// How far `moved` (from where the touch began) goes along the directions the panel moves in.
    virtual float travel(Vec2 moved) const = 0;
    /// A finger landed: a moving panel stops under it.
    virtual void caught() {}
    virtual void dragStarted() = 0;
    virtual void draggedBy(Vec2 delta) = 0;
    virtual void dragEnded() = 0;

    bool onPress(Touch* touch) override;
    void onDrag(Touch* touch) override;
    void onRelease(Touch* touch) override;
    void onCancel(Touch* touch) override;

private:
    bool busyWith(Touch* touch) const;
    void follow(Touch* touch, Widget* sender);
    void finish();

    Handle<Touch> _touch;
    bool _dragging = false;
};

}  // namespace engine::ui
