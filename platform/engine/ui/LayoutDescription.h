#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

enum class WidgetKind { Layout, Button, ImageView, Text, TextAtlas, CheckBox, ScrollView, PageView };

enum class ScrollDirection { Vertical, Horizontal, Both };

struct LayoutPoint {
    float x = 0;
    float y = 0;
};

struct LayoutColor {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
};

/// One widget of a layout file, as plain values. The loader turns a tree of these into widgets.
struct WidgetDescription {
    WidgetKind kind = WidgetKind::Layout;
    std::string name;
    int tag = -1;
    LayoutPoint position;
    /// Layouts, scroll views and page views are placed by their corner, everything else by its centre.
    LayoutPoint anchor;
    /// Zero takes the natural size (of the picture or the text).
    LayoutPoint size;
    LayoutPoint scale{1, 1};
    float rotation = 0;
    int z = 0;
    bool visible = true;
    uint8_t opacity = 255;
    LayoutColor color;
    /// Unset: buttons and check boxes take touches, other kinds do not.
    std::optional<bool> touch;
    bool enabled = true;

    // Layout, scroll view and page view.
    std::optional<LayoutColor> backgroundColor;
    uint8_t backgroundOpacity = 255;
    std::string backgroundImage;
    bool clip = false;

    // Button, image view, check box (`image` is the normal picture of a button, the box of a check box).
    std::string image;
    std::string pressedImage;
    std::string disabledImage;
    std::string markImage;
    bool selected = false;
    bool pressedScale = true;

    // Button title and text.
    std::string text;
    std::string font;
    float fontSize = 24;
    LayoutColor textColor;
    LayoutPoint textBox;
    /// 0 left, 1 centre, 2 right; 0 top, 1 centre, 2 bottom.
    int align = 0;
    int verticalAlign = 0;

    // Digit atlas.
    std::string atlas;
    int cellWidth = 0;
    int cellHeight = 0;
    char firstChar = '0';

    // Scroll view.
    ScrollDirection direction = ScrollDirection::Vertical;
    LayoutPoint innerSize;
    bool bounce = true;
    bool inertia = true;

    std::vector<WidgetDescription> children;
};

struct LayoutDocument {
    LayoutPoint designSize{720, 1280};
    WidgetDescription root;
};

struct LayoutParseResult {
    std::optional<LayoutDocument> document;
    /// Says where and why the file was refused; empty on success.
    std::string error;
};

/// Reads the JSON layout format described in docs/formats/layout.md. Unknown keys and kinds are refused, so that a
/// misspelt key in an asset is found at once rather than silently ignored.
LayoutParseResult parseLayout(std::string_view json);

const char* widgetKindName(WidgetKind kind);

}  // namespace engine::ui
