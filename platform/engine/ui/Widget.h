#pragma once

#include <functional>
#include <string>

#include "input/Touch.h"
#include "input/TouchListener.h"
#include "scene/Node.h"

namespace engine::ui {

enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };

/// The base of every widget: touch handling with press, move, release and cancel events, a hit test by content size,
/// and tap-versus-drag: a touch that a scroll view or page view behind the widget turns into a drag is cancelled for
/// the widget, so a drag that scrolls is never a tap. Engine thread only.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create() { return make<Widget>(); }
    bool init() override;

    /// Takes touches: a claimed touch is swallowed, so nothing behind the widget hears it.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    /// A disabled widget takes no touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    /// A dimmed widget is drawn grey; it still takes touches unless disabled too.
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    /// Whether a claimed touch stops there; on by default.
    void setSwallowTouches(bool swallow);

    void addTouchEventListener(TouchCallback callback) { _touchCallback = std::move(callback); }
    /// Called on a release inside the widget, after the touch listener.
    void addClickEventListener(ClickCallback callback) { _clickCallback = std::move(callback); }

    /// Whether a screen point falls on the widget where it is shown: inside its content box and inside every
    /// clipping ancestor (a scroll view's hidden rows take no taps).
    virtual bool hitTest(Vec2 worldPoint) const;
    /// The widget is being pressed now.
    bool isHighlighted() const { return _highlighted; }
    /// Cancels the touch in progress (a scroll view took it over); the widget hears Canceled.
    void cancelTouch();

    bool takesTaps() const override;

    /// Whether this widget clips what its children show (and so where they take touches).
    virtual bool clipsChildren() const { return false; }

    /// Used by scroll views and page views: a touch that `sender`, a descendant, claimed. The default passes it on to
    /// the nearest widget ancestor.
    virtual void interceptTouch(Widget* sender, TouchEventType type, Touch* touch);

public:
    Widget() = default;

protected:
    ~Widget() override;

    /// The widget's own reaction to its touches; the base only tracks the highlight.
    virtual bool onPress(Touch* touch);
    virtual void onDrag(Touch* touch);
    virtual void onRelease(Touch* touch);
    virtual void onCancel(Touch* touch);
    /// The press look changed.
    virtual void highlightChanged() {}
    /// The grey of a dimmed or disabled widget, applied by subclasses when they draw.
    Color4B drawColor() const;
    Widget* widgetParent() const;

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);
    void setHighlighted(bool on);
    void send(TouchEventType type);
    void propagate(TouchEventType type, Touch* touch);

    Handle<TouchListener> _listener;
    TouchCallback _touchCallback;
    ClickCallback _clickCallback;
    Handle<Touch> _activeTouch;
    bool _touchEnabled = false;
    bool _enabled = true;
    bool _bright = true;
    bool _swallow = true;
    bool _highlighted = false;
};

}  // namespace engine::ui
