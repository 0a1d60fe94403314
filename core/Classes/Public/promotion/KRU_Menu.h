#pragma once

#include <vector>

#include "ui/Menu.h"

namespace engine {
class Touch;
}

/// A menu whose touch listener can stop swallowing touches, and that tells which item a touch would hit.
class KRU_Menu : public engine::ui::Menu {
public:
    static KRU_Menu* createWithArray(const std::vector<engine::ui::MenuItem*>& items) {
        return engine::make<KRU_Menu>(items);
    }
    static KRU_Menu* create() { return createWithArray({}); }
    bool init() override { return initWithArray({}); }
    bool init(const std::vector<engine::ui::MenuItem*>& items) override { return initWithArray(items); }
    bool initWithArray(const std::vector<engine::ui::MenuItem*>& items) { return Menu::init(items); }

    /// The item under the touch; null when the menu is off, hidden or under a hidden ancestor, or no item is hit.
    engine::ui::MenuItem* checkOnTouch(engine::Touch* touch) const { return itemForTouch(touch); }

    KRU_Menu() = default;
};
