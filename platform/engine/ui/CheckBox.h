#pragma once

#include <functional>
#include <optional>
#include <string>

#include "scene/Sprite.h"
#include "ui/Widget.h"

namespace engine::ui {

enum class CheckBoxEventType { Selected = 0, Unselected = 1 };

/// A box with a mark that a tap turns on and off. Setting the state in code fires no event.
class CheckBox : public Widget {
public:
    using EventCallback = std::function<void(Ref* sender, CheckBoxEventType type)>;

    static CheckBox* create() { return make<CheckBox>(); }
    static CheckBox* create(const std::string& box, const std::string& mark) { return make<CheckBox>(box, mark); }
    bool init() override;
    bool init(const std::string& box, const std::string& mark);

    /// False when the box picture fails (the check box is then empty and zero-sized).
    bool loadTextures(const std::string& box, const std::string& mark);
    bool hasTexture() const { return _box && _box->hasTexture(); }

    void setSelected(bool selected) { _selected = selected; }
    bool isSelected() const { return _selected; }
    void addEventListener(EventCallback callback) { _callback = std::move(callback); }

    std::optional<std::string> describedImage() const override;
    void draw(Renderer& renderer, const Transform& transform) override;

public:
    CheckBox() = default;

protected:
    void onRelease(Touch* touch) override;

private:
    Handle<Sprite> _box, _mark;
    std::string _boxPath;
    bool _selected = false;
    EventCallback _callback;
};

}  // namespace engine::ui
