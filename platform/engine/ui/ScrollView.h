#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/DragPanel.h"
#include "ui/LayoutDescription.h"
#include "ui/ScrollAxis.h"

namespace engine::ui {

enum class ScrollEventType {
    ScrollToTop = 0,
    ScrollToBottom = 1,
    ScrollToLeft = 2,
    ScrollToRight = 3,
    Scrolling = 4,
    /// A drag, throw or glide came to rest.
    ScrollingEnded = 5,
};

/// A clipped window onto a larger inner container that a finger drags, throws with inertia and pulls past its edges.
/// It opens at its top (and left). Children go into the inner container. Touches outside the window reach none of
/// its rows; a touch on a row that turns into a drag is cancelled for the row. The mouse wheel scrolls it. Setting
/// the inner position in code fires no event.
class ScrollView : public DragPanel {
public:
    using EventCallback = std::function<void(Ref* sender, ScrollEventType type)>;
    /// How far one line of the mouse wheel scrolls.
    static constexpr float kWheelStep = 90;

    static ScrollView* create() { return make<ScrollView>(); }
    bool init() override;

    void setDirection(ScrollDirection direction);
    ScrollDirection getDirection() const { return _direction; }
    void setBounceEnabled(bool bounce);
    void setInertiaScrollEnabled(bool inertia);
    void addEventListener(EventCallback callback) { _callback = std::move(callback); }

    void setContentSize(const Size& size) override;
    /// Never smaller than the window.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return _inner->getContentSize(); }
    Layout* getInnerContainer() const { return _inner; }
    /// The inner container's corner in the window's space. Setting it fires no event.
    Vec2 getInnerContainerPosition() const { return _inner->getPosition(); }
    void setInnerContainerPosition(Vec2 position);

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void scrollToTop(float seconds);
    void scrollToBottom(float seconds);
    void scrollToLeft(float seconds);
    void scrollToRight(float seconds);
    /// Glides the inner container to `position` (clamped).
    void scrollToPosition(Vec2 position, float seconds);
    bool isScrolling() const;

    // The tree of a scroll view is its inner container's.
    void addChild(Node* child) { _inner->addChild(child); }
    void addChild(Node* child, int z) { _inner->addChild(child, z); }
    void addChild(Node* child, int z, int tag) { _inner->addChild(child, z, tag); }
    void addChild(Node* child, int z, const std::string& name) { _inner->addChild(child, z, name); }
    void removeChild(Node* child, bool cleanup = true) { _inner->removeChild(child, cleanup); }
    void removeChildByTag(int tag, bool cleanup = true) { _inner->removeChildByTag(tag, cleanup); }
    void removeChildByName(const std::string& name, bool cleanup = true) { _inner->removeChildByName(name, cleanup); }
    void removeAllChildren(bool cleanup = true) { _inner->removeAllChildren(cleanup); }
    Node* getChildByTag(int tag) const { return _inner->getChildByTag(tag); }
    Node* getChildByName(const std::string& name) const { return _inner->getChildByName(name); }
    template <class T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(_inner->getChildByName(name));
    }
    const std::vector<Node*>& getChildren() { return _inner->getChildren(); }
    size_t getChildrenCount() const { return _inner->getChildrenCount(); }

    bool takeWheel(Vec2 worldPoint, float lines) override;
    void onEnter() override;
    void update(float dt) override;

public:
    ScrollView() = default;

protected:
    float travel(Vec2 moved) const override;
    void caught() override;
    void dragStarted() override;
    void draggedBy(Vec2 delta) override;
    void dragEnded() override;

private:
    bool scrollsX() const { return _direction != ScrollDirection::Vertical; }
    bool scrollsY() const { return _direction != ScrollDirection::Horizontal; }
    void updateBounds();
    /// Moves the inner container to where the axes are; fires events when `notify`.
    void apply(bool notify);
    void fire(ScrollEventType type);

    Handle<Layout> _inner;
    ScrollDirection _direction = ScrollDirection::Vertical;
    ScrollAxis _x, _y;
    EventCallback _callback;
    bool _wasMoving = false;
    /// From the window's top down to the inner container's top; 0 when the list shows its top.
    float _topGap = 0;
    bool _atTop = true, _atBottom = false, _atLeft = true, _atRight = false;
};

}  // namespace engine::ui
