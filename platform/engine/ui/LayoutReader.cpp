/*
 * Makes live widgets from layout descriptions and searches the finished tree. load reads the file
 * and passes its text to loadFromText, which parses it and gives the root to build. build calls
 * makeWidget for what depends on the kind, sets the shared properties, then builds and attaches
 * the children. A file that cannot be read or parsed ends in a logged note and an empty Layout.
 */
#include "ui/LayoutReader.h"

#include "base/Log.h"
#include "storage/Files.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/PageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace engine::ui {
namespace {

Color3B color(const LayoutColor& c) {
    return {c.r, c.g, c.b};
}
Vec2 point(const LayoutPoint& p) {
    return {p.x, p.y};
}

// The background is loaded before the size is chosen, since a size of (0, 0) takes the picture's
// size. Both parts must be zero for that: (300, 0) is kept as it stands. Clipping is switched on
// here but not off, so a panel that already clips keeps doing so.
void dressPanel(Layout* layout, const WidgetDescription& d) {
    if (d.backgroundColor) layout->setBackgroundColor(color(*d.backgroundColor), d.backgroundOpacity);
    if (!d.backgroundImage.empty()) layout->setBackgroundImage(d.backgroundImage);
    Size size{d.size.x, d.size.y};
    if (size == Size{} && layout->hasBackgroundImage()) size = layout->getBackgroundImageSize();
    layout->setContentSize(size);
    if (d.clip) layout->setClippingEnabled(true);
}

Widget* makeWidget(const WidgetDescription& d) {
    switch (d.kind) {
        case WidgetKind::Layout: {
            Layout* layout = Layout::create();
            dressPanel(layout, d);
            return layout;
        }
        case WidgetKind::ScrollView: {
            ScrollView* scroll = ScrollView::create();
            scroll->setDirection(d.direction);
            dressPanel(scroll, d);
            // Scroll views clip even when the description says `clip` is false.
            scroll->setClippingEnabled(true);
            scroll->setBounceEnabled(d.bounce);
            scroll->setInertiaScrollEnabled(d.inertia);
            scroll->setInnerContainerSize({d.innerSize.x, d.innerSize.y});
            return scroll;
        }
        case WidgetKind::PageView: {
            PageView* pages = PageView::create();
            dressPanel(pages, d);
            return pages;
        }
        case WidgetKind::Button: {
            Button* button = Button::create(d.image, d.pressedImage, d.disabledImage);
            button->setPressedActionEnabled(d.pressedScale);
            // Without a title text, the font and colour of the description have no effect on the
            // button.
            if (!d.text.empty()) {
                button->setTitleFontSize(d.fontSize);
                if (!d.font.empty()) button->setTitleFontName(d.font);
                button->setTitleColor(color(d.textColor));
                button->setTitleText(d.text);
            }
            return button;
        }
        case WidgetKind::ImageView:
            return ImageView::create(d.image);
        case WidgetKind::Text: {
            Text* text = Text::create(d.text, d.font, d.fontSize);
            // The casts rely on TextAlign and TextVAlign counting from 0 in the order of the
            // parser's words.
            text->setTextHorizontalAlignment(static_cast<TextAlign>(d.align));
            text->setTextVerticalAlignment(static_cast<TextVAlign>(d.verticalAlign));
            // One positive side is enough to set the area, so (200, 0) passes on a height of 0.
            if (d.textBox.x > 0 || d.textBox.y > 0) text->setTextAreaSize({d.textBox.x, d.textBox.y});
            return text;
        }
        case WidgetKind::TextAtlas: {
            TextAtlas* atlas = TextAtlas::create(d.text, d.atlas, d.cellWidth, d.cellHeight, d.firstChar);
            return atlas ? atlas : TextAtlas::create("", d.atlas, 1, 1, '0');
        }
        case WidgetKind::CheckBox: {
            CheckBox* box = CheckBox::create(d.image, d.markImage);
            box->setSelected(d.selected);
            return box;
        }
    }
    return Layout::create();
}

// Tests a node before its children, so a parent wins over a match below it. Nodes that are not
// widgets cannot match but are still searched through.
template <class Match>
Widget* search(Node* node, const Match& match) {
    if (!node) return nullptr;
    if (auto* w = dynamic_cast<Widget*>(node); w && match(w)) return w;
    for (Node* child : node->getChildren()) {
        if (Widget* found = search(child, match)) return found;
    }
    return nullptr;
}

}  // namespace

Widget* LayoutReader::build(const WidgetDescription& d) {
    Widget* widget = makeWidget(d);
    widget->setName(d.name);
    widget->setTag(d.tag);
    widget->setAnchorPoint(point(d.anchor));
    widget->setPosition(point(d.position));
    widget->setScale(d.scale.x, d.scale.y);
    widget->setRotation(d.rotation);
    widget->setLocalZOrder(d.z);
    widget->setVisible(d.visible);
    widget->setOpacity(d.opacity);
    widget->setColor(color(d.color));
    // Left unset, the widget keeps the touch setting it was created with.
    if (d.touch) widget->setTouchEnabled(*d.touch);
    widget->setEnabled(d.enabled);

    auto* scroll = dynamic_cast<ScrollView*>(widget);
    auto* pages = dynamic_cast<PageView*>(widget);
    for (const WidgetDescription& child : d.children) {
        Widget* built = build(child);
        if (scroll) {
            scroll->addChild(built, child.z);
        } else if (auto* page = dynamic_cast<Layout*>(built); pages && page) {
            // parseLayout admits just Layouts as pages, but build can be called with any
            // description; other widgets then become plain children.
            pages->addPage(page);
        } else {
            widget->addChild(built, child.z);
        }
    }
    // Comes after the loop so that the children are in place when the view is moved to its top.
    if (scroll) scroll->jumpToTop();
    return widget;
}

Widget* LayoutReader::loadFromText(const std::string& json, const std::string& source, bool* loaded) {
    LayoutParseResult parsed = parseLayout(json);
    // Written before the branch, so the flag is set on both outcomes.
    if (loaded) *loaded = parsed.document.has_value();
    if (!parsed.document) {
        noteMissingAsset(source + " (damaged: " + parsed.error + ")");
        return Layout::create();
    }
    return build(parsed.document->root);
}

Widget* LayoutReader::load(const std::string& path, bool* loaded) {
    auto text = Files::instance().readText(path);
    if (!text) {
        if (loaded) *loaded = false;
        noteMissingAsset(path);
        return Layout::create();
    }
    return loadFromText(*text, path, loaded);
}

Widget* LayoutReader::findByName(Node* root, const std::string& name) {
    return search(root, [&](Widget* w) { return w->getName() == name; });
}

Widget* LayoutReader::findByTag(Node* root, int tag) {
    return search(root, [&](Widget* w) { return w->getTag() == tag; });
}

}  // namespace engine::ui
