#pragma once

#include <vector>

#include "input/TouchListener.h"
#include "scene/Layer.h"
#include "ui/MenuItem.h"

namespace engine::ui {

/// Holds menu items and hands them taps: an item is selected while a finger rests on it and activated when the
/// finger lifts on it. A menu covers the visible area with its corner at the visible centre, so items placed at
/// (0, 0) stand in the middle of the screen. It asks for colour and opacity to cascade to its items. Its touches
/// are swallowed unless that is switched off.
class Menu : public Layer {
public:
    static Menu* create() { return make<Menu>(std::vector<MenuItem*>{}); }
    static Menu* create(const std::vector<MenuItem*>& items) { return make<Menu>(items); }
    template <class... Items>
    static Menu* createWithItems(Items*... items) {
        return create(std::vector<MenuItem*>{items...});
    }
    bool init() override { return init(std::vector<MenuItem*>{}); }
    virtual bool init(const std::vector<MenuItem*>& items);

    void addItem(MenuItem* item);
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    void setSwallowTouches(bool swallow) { _listener->setSwallowTouches(swallow); }
    TouchListener* getTouchListener() const { return _listener; }

    /// The enabled, shown item under the touch, or null; null too when the menu or an ancestor is hidden or the
    /// menu is disabled.
    MenuItem* itemForTouch(Touch* touch) const;

    /// Lays the items out in a column (or a row) centred on the menu's corner, `padding` apart.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

public:
    Menu() = default;

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);

    Handle<TouchListener> _listener;
    Handle<MenuItem> _selected;
    Handle<Touch> _touch;
    bool _enabled = true;
};

}  // namespace engine::ui
