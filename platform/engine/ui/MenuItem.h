#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scene/Label.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

namespace engine::ui {

/// One choice of a `Menu`, centred on its position. The menu selects it while a finger is on it and activates it
/// when the finger lifts there.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    bool init() override;
    void setCallback(Callback callback) { _callback = std::move(callback); }

    virtual void activate();
    virtual void selected() { _selected = true; }
    virtual void unselected() { _selected = false; }
    bool isSelected() const { return _selected; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    bool takesTaps() const override;

public:
    MenuItem() = default;

protected:
    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
};

/// A choice shown as a picture, with optional pictures for the selected and the disabled state. A picture that
/// cannot be loaded leaves the item empty (one log line).
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create() { return make<MenuItemImage>(); }
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback = {}) {
        return make<MenuItemImage>(normal, selected, std::string(), std::move(callback));
    }
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Callback callback) {
        return make<MenuItemImage>(normal, selected, disabled, std::move(callback));
    }
    bool init() override { return MenuItem::init(); }
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled, Callback callback);

    bool setNormalImage(const std::string& path);
    bool setSelectedImage(const std::string& path);
    bool setDisabledImage(const std::string& path);
    bool hasTexture() const { return _normal && _normal->hasTexture(); }

    std::optional<std::string> describedImage() const override;
    void draw(Renderer& renderer, const Transform& transform) override;

public:
    MenuItemImage() = default;

private:
    Handle<Sprite> _normal, _selectedImage, _disabled;
    std::string _normalPath;
};

/// A choice shown as a label; it grows a little while selected.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Label* label, Callback callback = {}) {
        return make<MenuItemLabel>(label, std::move(callback));
    }
    bool init() override { return MenuItem::init(); }
    bool init(Label* label, Callback callback);

    void setString(const std::string& text);
    Label* getLabel() const { return _label; }
    static constexpr float kSelectedZoom = 1.2f;

    std::optional<std::string> describedText() const override;
    void draw(Renderer& renderer, const Transform& transform) override;

public:
    MenuItemLabel() = default;

private:
    Handle<Label> _label;
};

/// Several items of which one shows; each activation moves to the next, then calls back.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(const std::vector<MenuItem*>& items, Callback callback = {}) {
        return make<MenuItemToggle>(items, std::move(callback));
    }
    bool init() override { return MenuItem::init(); }
    bool init(const std::vector<MenuItem*>& items, Callback callback);

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setSelectedIndex(int index);
    int getSelectedIndex() const { return _index; }
    MenuItem* getSelectedItem() const;
    void addSubItem(MenuItem* item);

    std::optional<std::string> describedImage() const override;
    std::optional<std::string> describedText() const override;
    void draw(Renderer& renderer, const Transform& transform) override;

public:
    MenuItemToggle() = default;

private:
    std::vector<Handle<MenuItem>> _items;
    int _index = 0;
};

}  // namespace engine::ui
