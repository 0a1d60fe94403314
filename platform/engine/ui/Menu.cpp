/*
 * Turns one finger at a time into selection and activation of menu items. init registers a
 * listener whose four callbacks share _touch, the finger being followed, and _selected, the item
 * under it. touchBegan claims a finger, touchMoved changes the selection, and touchEnded or
 * touchCancelled clears both; itemForTouch does the hit test. The align methods place the items
 * present at the call, so later additions need a new call.
 */
#include "ui/Menu.h"

#include "scene/ClipNode.h"
#include "scene/Director.h"
#include "ui/Widget.h"

namespace engine::ui {

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    Director& director = Director::instance();
    Vec2 origin = director.getVisibleOrigin();
    Size visible = director.getVisibleSize();
    setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    setCascadeColor(true);
    setCascadeOpacity(true);
    for (MenuItem* item : items) addItem(item);

    _listener = TouchListener::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* t) { return touchBegan(t); };
    _listener->onTouchMoved = [this](Touch* t) { touchMoved(t); };
    _listener->onTouchEnded = [this](Touch* t) { touchEnded(t); };
    _listener->onTouchCancelled = [this](Touch* t) { touchCancelled(t); };
    addTouchListener(_listener.get());
    return true;
}

void Menu::addItem(MenuItem* item) {
    // The count so far becomes the z order, so a later item lies in front of earlier ones.
    if (item) addChild(item, static_cast<int>(getChildrenCount()));
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    if (!_enabled || !isVisibleOnScreen()) return nullptr;
    Vec2 point = touch->getLocation();
    // An ancestor that clips the point away hides the items there, so the touch must miss them.
    for (Node* n = getParent(); n; n = n->getParent()) {
        if (auto* w = dynamic_cast<Widget*>(n); w && w->clipsChildren() && !w->containsWorldPoint(point))
            return nullptr;
        if (auto* clip = dynamic_cast<ClipNode*>(n); clip && !clip->showsWorldPoint(point)) return nullptr;
    }
    const auto& children = const_cast<Menu*>(this)->getChildren();
    // Front to back: the last drawn is on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(point)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    if (_touch) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    _touch = touch;
    _selected = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (_touch.get() != touch) return;
    MenuItem* item = itemForTouch(touch);
    if (item == _selected.get()) return;
    if (_selected) _selected->unselected();
    // Becomes null when the finger slides off; the touch stays claimed, so sliding back selects
    // again.
    _selected = item;
    if (item) item->selected();
}

void Menu::touchEnded(Touch* touch) {
    if (_touch.get() != touch) return;
    // The handles keep the menu and the item alive should activate lead to their removal, and the
    // state is cleared first so that the menu is ready for a new touch.
    Handle<Menu> self(this);
    Handle<MenuItem> item = _selected;
    _selected = nullptr;
    _touch = nullptr;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::touchCancelled(Touch* touch) {
    if (_touch.get() != touch) return;
    if (_selected) _selected->unselected();
    _selected = nullptr;
    _touch = nullptr;
}

void Menu::alignItemsVertically(float padding) {
    // Starting at minus one padding cancels the gap after the last item. Heights 40 and 60 with
    // padding 5 give 105, so y starts at 52.5 and the items are placed at 32.5 and -22.5.
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getChildren()) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    // Widths 100 and 50 with padding 10 give 160: x starts at -80 and the items are placed at -30
    // and 55.
    float x = -width / 2;
    for (Node* child : getChildren()) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace engine::ui
