/*
 * Runs and draws the choices of a menu as pictures, labels or toggles. A tap reaches activate(),
 * which calls back if the item is enabled, while the `_selected` and `_enabled` flags decide how
 * draw() shows it. Pictures, labels and a toggle's items are held by handles and not added as
 * child nodes, so each draw() hands them the item's displayed colour and opacity and draws them
 * itself. The content size is copied from what is shown and must be refreshed whenever that
 * changes.
 */
#include "ui/MenuItem.h"

#include <algorithm>

#include "ui/Menu.h"

namespace engine::ui {

bool MenuItem::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    // Holds a reference for the length of the call, since the callback may remove this item from
    // its menu and drop the last other one.
    Handle<MenuItem> self(this);
    _callback(this);
}

// The cast gives null when the parent is missing or is not a Menu, so an item outside a menu takes
// no taps even while enabled and visible.
bool MenuItem::takesTaps() const {
    auto* menu = dynamic_cast<Menu*>(getParent());
    return _enabled && isVisibleOnScreen() && menu && menu->isEnabled();
}

namespace {

// An empty path means that no picture is wanted and gives null without a load. The zero anchor
// lines the picture up with the item's own origin, where drawPicture() draws it.
Sprite* loadPicture(const std::string& path) {
    if (path.empty()) return nullptr;
    Sprite* sprite = Sprite::create(path);
    if (sprite) sprite->setAnchorPoint({0, 0});
    return sprite;
}

void drawPicture(Sprite* sprite, Renderer& renderer, const Transform& transform, const Node& owner) {
    if (!sprite || !sprite->hasTexture()) return;
    sprite->setColor(owner.getDisplayedColor());
    sprite->setOpacity(owner.getDisplayedOpacity());
    sprite->draw(renderer, transform);
}

}  // namespace

bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         Callback callback) {
    // A picture that fails to load does not fail init(); the setters' results are dropped here and
    // the item simply lacks that picture.
    if (!MenuItem::init()) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    _callback = std::move(callback);
    return true;
}

bool MenuItemImage::setNormalImage(const std::string& path) {
    _normalPath = path;
    _normal = loadPicture(path);
    // Only the normal picture sets the size, so the item keeps its extent when a selected or
    // disabled picture of another size shows. Without a normal picture the size falls back to the
    // default Size.
    setContentSize(_normal ? _normal->getContentSize() : Size{});
    return _normal != nullptr;
}

bool MenuItemImage::setSelectedImage(const std::string& path) {
    _selectedImage = loadPicture(path);
    return _selectedImage != nullptr;
}

bool MenuItemImage::setDisabledImage(const std::string& path) {
    _disabled = loadPicture(path);
    return _disabled != nullptr;
}

// Gives the path last asked for, even when its picture could not be loaded.
std::optional<std::string> MenuItemImage::describedImage() const {
    if (_normalPath.empty()) return std::nullopt;
    return _normalPath;
}

void MenuItemImage::draw(Renderer& renderer, const Transform& transform) {
    // Disabled is tested before selected, and a state without its own picture falls through: a
    // disabled item with no disabled picture shows the selected one if it is selected, else the
    // normal one.
    Sprite* shown = _normal;
    if (!_enabled && _disabled)
        shown = _disabled;
    else if (_selected && _selectedImage)
        shown = _selectedImage;
    drawPicture(shown, renderer, transform, *this);
}

bool MenuItemLabel::init(Label* label, Callback callback) {
    if (!MenuItem::init() || !label) return false;
    _label = label;
    _label->setAnchorPoint({0, 0});
    _label->setPosition(0, 0);
    setContentSize(_label->getContentSize());
    _callback = std::move(callback);
    return true;
}

// Needs the label that the two-argument init() stores. The size is read again because new text
// changes the label's extent, and draw() zooms about the centre of that size.
void MenuItemLabel::setString(const std::string& text) {
    _label->setString(text);
    setContentSize(_label->getContentSize());
}

std::optional<std::string> MenuItemLabel::describedText() const {
    return _label->getString();
}

void MenuItemLabel::draw(Renderer& renderer, const Transform& transform) {
    const Size& size = getContentSize();
    Transform t = transform;
    if (_selected) {
        // Reads from right to left: move the centre to the origin, scale, move back. At width 100
        // and zoom 1.2 the left edge goes from 0 to -10 and the right edge from 100 to 110, so the
        // label grows evenly. The content size stays as it was.
        t = transform * Transform::translation(size.width / 2, size.height / 2) *
            Transform::scaling(kSelectedZoom, kSelectedZoom) *
            Transform::translation(-size.width / 2, -size.height / 2);
    }
    Color3B c = getDisplayedColor();
    // The label's own colour is kept and put back after drawing, because the tint is multiplied
    // into it. With a tint of 200 and an own value of 128 the label draws at 200 * 128 / 255 =
    // 100; left in place, that 100 would become 78 on the next frame. A disabled item halves the
    // tint first and draws at 50.
    Color3B own = _label->getColor();
    if (!_enabled)
        c = {static_cast<unsigned char>(c.r / 2), static_cast<unsigned char>(c.g / 2),
             static_cast<unsigned char>(c.b / 2)};
    _label->setColor({static_cast<unsigned char>(c.r * own.r / 255), static_cast<unsigned char>(c.g * own.g / 255),
                      static_cast<unsigned char>(c.b * own.b / 255)});
    _label->setOpacity(getDisplayedOpacity());
    _label->draw(renderer, t);
    _label->setColor(own);
}

bool MenuItemToggle::init(const std::vector<MenuItem*>& items, Callback callback) {
    if (!MenuItem::init()) return false;
    for (MenuItem* item : items) addSubItem(item);
    _callback = std::move(callback);
    setSelectedIndex(0);
    return true;
}

// Null is ignored. The toggle's handle keeps the item alive, and the zero anchor and position make
// it cover the toggle exactly. The first item added also gives the toggle its size.
void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    item->setAnchorPoint({0, 0});
    item->setPosition(0, 0);
    _items.emplace_back(item);
    if (_items.size() == 1) setSelectedIndex(0);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    if (_items.empty()) return nullptr;
    return _items[static_cast<size_t>(_index)];
}

// Clamps instead of refusing: with three items, 7 selects index 2 and -1 selects 0. An empty
// toggle keeps its index and size.
void MenuItemToggle::setSelectedIndex(int index) {
    if (_items.empty()) return;
    _index = std::clamp(index, 0, static_cast<int>(_items.size()) - 1);
    setContentSize(getSelectedItem()->getContentSize());
}

void MenuItemToggle::activate() {
    if (!_enabled) return;
    // Moves before calling back, so the callback already reads the new choice. The remainder wraps
    // the last item to the first: with three items, (2 + 1) % 3 = 0. The step is taken even when
    // no callback is set.
    if (!_items.empty()) setSelectedIndex((_index + 1) % static_cast<int>(_items.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    // The shown item draws from its own flag, so the state must be passed on to it or it would not
    // look selected.
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Reaches the hidden items too, since a later activation or setSelectedIndex() can bring them
    // to the front.
    for (auto& item : _items) item->setEnabled(enabled);
}

std::optional<std::string> MenuItemToggle::describedImage() const {
    MenuItem* item = getSelectedItem();
    return item ? item->describedImage() : std::nullopt;
}

std::optional<std::string> MenuItemToggle::describedText() const {
    MenuItem* item = getSelectedItem();
    return item ? item->describedText() : std::nullopt;
}

void MenuItemToggle::draw(Renderer& renderer, const Transform& transform) {
    MenuItem* item = getSelectedItem();
    if (!item) return;
    // Replaces whatever colour and opacity were set on the item itself with those of the toggle.
    item->setColor(getDisplayedColor());
    item->setOpacity(getDisplayedOpacity());
    item->draw(renderer, transform);
}

}  // namespace engine::ui
