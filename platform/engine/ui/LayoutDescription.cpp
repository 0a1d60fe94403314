/*
 * Turns the JSON text of a layout into a tree of plain WidgetDescription values, or into a message
 * naming the place that was refused. parseLayout parses the text and walks the top-level keys;
 * readWidget fills one description per object, calls itself for children, and finds the handler
 * for a key in the table from setters(). Handlers check values through a Reader, which knows the
 * path of its widget. A failed check throws Refusal, which unwinds the recursion to parseLayout,
 * so a half-read tree is dropped and not returned.
 */
#include "ui/LayoutDescription.h"

#include <cmath>
#include <functional>
#include <map>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace engine::ui {
namespace {

// The root counts as depth 0, so a widget at depth 32 is still read and one at depth 33 is
// refused. This bounds the recursion of readWidget, which the iterative JSON parsing does not do.
constexpr int kMaxDepth = 32;
constexpr int kFormatVersion = 1;

struct KindRow {
    WidgetKind kind;
    const char* name;
    bool placedByCorner;
};

// Searched by name in readWidget and by kind in widgetKindName, so a new kind needs a row here
// before a file can use it. The last column picks the default anchor: (0, 0) when true, (0.5, 0.5)
// when false.
constexpr KindRow kKinds[] = {
    {WidgetKind::Layout, "Layout", true},         {WidgetKind::Button, "Button", false},
    {WidgetKind::ImageView, "ImageView", false},  {WidgetKind::Text, "Text", false},
    {WidgetKind::TextAtlas, "TextAtlas", false},  {WidgetKind::CheckBox, "CheckBox", false},
    {WidgetKind::ScrollView, "ScrollView", true}, {WidgetKind::PageView, "PageView", true},
};

// Thrown inside the reader only; parseLayout turns it into an error text.
struct Refusal {
    std::string message;
};

using Value = rapidjson::Value;

class Reader {
public:
    explicit Reader(std::string path) : _path(std::move(path)) {}

    [[noreturn]] void refuse(const std::string& key, const std::string& why) const {
        // An empty key leaves out the dot and names the widget itself. Path "root.children[2]"
        // with key "size" gives a text starting "root.children[2].size: ".
        throw Refusal{_path + (key.empty() ? "" : "." + key) + ": " + why};
    }

    float number(const Value& v, const char* key) const {
        if (!v.IsNumber()) refuse(key, "a number is expected");
        double d = v.GetDouble();
        // The limit is tested on the double, before narrowing, and 1e7 itself passes. Whole
        // numbers up to there are still exact in a float, which holds them up to 16777216.
        if (!std::isfinite(d) || std::fabs(d) > 1e7) refuse(key, "the number is out of range");
        return static_cast<float>(d);
    }
    int integer(const Value& v, const char* key) const {
        // RapidJSON's IsInt is false for 3.0 as well as 3.5, and for values outside 32 bits, so
        // these are refused rather than rounded or cut.
        if (!v.IsInt()) refuse(key, "a whole number is expected");
        return v.GetInt();
    }
    bool boolean(const Value& v, const char* key) const {
        if (!v.IsBool()) refuse(key, "true or false is expected");
        return v.GetBool();
    }
    std::string string(const Value& v, const char* key) const {
        if (!v.IsString()) refuse(key, "a string is expected");
        return {v.GetString(), v.GetStringLength()};
    }
    uint8_t byte(const Value& v, const char* key) const {
        int n = integer(v, key);
        if (n < 0 || n > 255) refuse(key, "a value from 0 to 255 is expected");
        return static_cast<uint8_t>(n);
    }
    LayoutPoint point(const Value& v, const char* key) const {
        if (!v.IsArray() || v.Size() != 2) refuse(key, "two numbers [x, y] are expected");
        return {number(v[0], key), number(v[1], key)};
    }
    LayoutColor color(const Value& v, const char* key) const {
        if (!v.IsArray() || v.Size() != 3) refuse(key, "three values [r, g, b] are expected");
        return {byte(v[0], key), byte(v[1], key), byte(v[2], key)};
    }
    // Returns the position of the word in the list, so the order in which a caller lists its words
    // is part of the result: swapping two of them changes the meaning of existing files. The
    // comparison is exact, including case. No return is needed at the end because refuse does not
    // come back.
    int choice(const Value& v, const char* key, std::initializer_list<const char*> words) const {
        std::string word = string(v, key);
        int i = 0;
        for (const char* w : words) {
            if (word == w) return i;
            ++i;
        }
        refuse(key, "\"" + word + "\" is not one of the allowed words");
    }

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

using Setter = std::function<void(const Reader&, const Value&, WidgetDescription&)>;

// Maps a key to the code that checks its value and stores it. The table is built once, on the
// first call, and its transparent std::less<> lets readWidget look up a string_view without making
// a string. Keys are not tied to kinds: a known key is accepted on any widget, whether or not that
// kind uses it.
const std::map<std::string, Setter, std::less<>>& setters() {
    static const std::map<std::string, Setter, std::less<>> table = {
        {"name", [](auto& r, auto& v, auto& d) { d.name = r.string(v, "name"); }},
        {"tag", [](auto& r, auto& v, auto& d) { d.tag = r.integer(v, "tag"); }},
        {"position", [](auto& r, auto& v, auto& d) { d.position = r.point(v, "position"); }},
        {"anchor", [](auto& r, auto& v, auto& d) { d.anchor = r.point(v, "anchor"); }},
        {"size",
         [](auto& r, auto& v, auto& d) {
             d.size = r.point(v, "size");
             if (d.size.x < 0 || d.size.y < 0) r.refuse("size", "a size cannot be negative");
         }},
        {"scale",
         [](auto& r, auto& v, auto& d) {
             // One number scales both axes, so 2 is stored as {2, 2}; anything else must be a
             // pair.
             if (v.IsNumber()) {
                 float s = r.number(v, "scale");
                 d.scale = {s, s};
             } else {
                 d.scale = r.point(v, "scale");
             }
         }},
        {"rotation", [](auto& r, auto& v, auto& d) { d.rotation = r.number(v, "rotation"); }},
        {"z", [](auto& r, auto& v, auto& d) { d.z = r.integer(v, "z"); }},
        {"visible", [](auto& r, auto& v, auto& d) { d.visible = r.boolean(v, "visible"); }},
        {"opacity", [](auto& r, auto& v, auto& d) { d.opacity = r.byte(v, "opacity"); }},
        {"color", [](auto& r, auto& v, auto& d) { d.color = r.color(v, "color"); }},
        {"touch", [](auto& r, auto& v, auto& d) { d.touch = r.boolean(v, "touch"); }},
        {"enabled", [](auto& r, auto& v, auto& d) { d.enabled = r.boolean(v, "enabled"); }},
        {"backgroundColor", [](auto& r, auto& v, auto& d) { d.backgroundColor = r.color(v, "backgroundColor"); }},
        {"backgroundOpacity", [](auto& r, auto& v, auto& d) { d.backgroundOpacity = r.byte(v, "backgroundOpacity"); }},
        {"backgroundImage", [](auto& r, auto& v, auto& d) { d.backgroundImage = r.string(v, "backgroundImage"); }},
        {"clip", [](auto& r, auto& v, auto& d) { d.clip = r.boolean(v, "clip"); }},
        {"image", [](auto& r, auto& v, auto& d) { d.image = r.string(v, "image"); }},
        {"pressedImage", [](auto& r, auto& v, auto& d) { d.pressedImage = r.string(v, "pressedImage"); }},
        {"disabledImage", [](auto& r, auto& v, auto& d) { d.disabledImage = r.string(v, "disabledImage"); }},
        {"markImage", [](auto& r, auto& v, auto& d) { d.markImage = r.string(v, "markImage"); }},
        {"selected", [](auto& r, auto& v, auto& d) { d.selected = r.boolean(v, "selected"); }},
        {"pressedScale", [](auto& r, auto& v, auto& d) { d.pressedScale = r.boolean(v, "pressedScale"); }},
        {"text", [](auto& r, auto& v, auto& d) { d.text = r.string(v, "text"); }},
        {"font", [](auto& r, auto& v, auto& d) { d.font = r.string(v, "font"); }},
        {"fontSize",
         [](auto& r, auto& v, auto& d) {
             d.fontSize = r.number(v, "fontSize");
             // Zero is refused and 512 is accepted.
             if (d.fontSize <= 0 || d.fontSize > 512) r.refuse("fontSize", "a size from 0 to 512 is expected");
         }},
        {"textColor", [](auto& r, auto& v, auto& d) { d.textColor = r.color(v, "textColor"); }},
        {"textBox", [](auto& r, auto& v, auto& d) { d.textBox = r.point(v, "textBox"); }},
        {"align",
         [](auto& r, auto& v, auto& d) {
             d.align = r.choice(v, "align", {"left", "center", "right"});
         }},
        {"verticalAlign",
         [](auto& r, auto& v, auto& d) {
             d.verticalAlign = r.choice(v, "verticalAlign", {"top", "center", "bottom"});
         }},
        {"atlas", [](auto& r, auto& v, auto& d) { d.atlas = r.string(v, "atlas"); }},
        {"cellWidth", [](auto& r, auto& v, auto& d) { d.cellWidth = r.integer(v, "cellWidth"); }},
        {"cellHeight", [](auto& r, auto& v, auto& d) { d.cellHeight = r.integer(v, "cellHeight"); }},
        {"firstChar",
         [](auto& r, auto& v, auto& d) {
             std::string s = r.string(v, "firstChar");
             // The size counts bytes, so a character that takes several bytes in UTF-8 is refused
             // too.
             if (s.size() != 1) r.refuse("firstChar", "one character is expected");
             d.firstChar = s[0];
         }},
        {"direction",
         [](auto& r, auto& v, auto& d) {
             // The index is cast straight to the enum, so the words must stand in the order of
             // ScrollDirection: Vertical, Horizontal, Both.
             d.direction = static_cast<ScrollDirection>(r.choice(v, "direction", {"vertical", "horizontal", "both"}));
         }},
        {"innerSize", [](auto& r, auto& v, auto& d) { d.innerSize = r.point(v, "innerSize"); }},
        {"bounce", [](auto& r, auto& v, auto& d) { d.bounce = r.boolean(v, "bounce"); }},
        {"inertia", [](auto& r, auto& v, auto& d) { d.inertia = r.boolean(v, "inertia"); }},
    };
    return table;
}

// Looks up the type first, wherever it stands in the object, because it decides the default
// anchor, then reads the other keys in file order. The children and the atlas check wait until
// that loop is over, so the order of keys does not matter. A key given twice keeps its last value,
// except the type, where FindMember finds the first.
WidgetDescription readWidget(const Value& object, const std::string& path, int depth) {
    Reader reader(path);
    if (depth > kMaxDepth) reader.refuse("", "widgets are nested too deeply");
    if (!object.IsObject()) reader.refuse("", "a widget must be an object");

    auto typeIt = object.FindMember("type");
    if (typeIt == object.MemberEnd()) reader.refuse("type", "every widget needs a type");
    std::string type = reader.string(typeIt->value, "type");
    const KindRow* row = nullptr;
    for (const KindRow& k : kKinds) {
        if (type == k.name) row = &k;
    }
    if (!row) reader.refuse("type", "unknown widget type \"" + type + "\"");

    WidgetDescription d;
    d.kind = row->kind;
    // Set before the keys are read, so that an "anchor" in the file overrides it.
    d.anchor = row->placedByCorner ? LayoutPoint{0, 0} : LayoutPoint{0.5f, 0.5f};

    const Value* children = nullptr;
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        std::string_view key(it->name.GetString(), it->name.GetStringLength());
        if (key == "type") continue;
        if (key == "children") {
            children = &it->value;
            continue;
        }
        auto setter = setters().find(key);
        if (setter == setters().end()) reader.refuse(std::string(key), "unknown key");
        setter->second(reader, it->value, d);
    }
    // The cell sizes default to 0 and the atlas to an empty string, so leaving one out is refused
    // like a bad value.
    if (d.kind == WidgetKind::TextAtlas && (d.cellWidth <= 0 || d.cellHeight <= 0 || d.atlas.empty())) {
        reader.refuse("atlas", "a digit atlas needs its picture and a cell size above 0");
    }
    if (children) {
        if (!children->IsArray()) reader.refuse("children", "a list of widgets is expected");
        d.children.reserve(children->Size());
        for (rapidjson::SizeType i = 0; i < children->Size(); ++i) {
            // The path grows with the depth, for example "root.children[1].children[0]", so a
            // refusal deep in the tree names its place.
            d.children.push_back(readWidget((*children)[i], path + ".children[" + std::to_string(i) + "]", depth + 1));
            if (d.kind == WidgetKind::PageView && d.children.back().kind != WidgetKind::Layout) {
                reader.refuse("children[" + std::to_string(i) + "]", "the pages of a PageView are Layouts");
            }
        }
    }
    return d;
}

}  // namespace

const char* widgetKindName(WidgetKind kind) {
    for (const KindRow& k : kKinds) {
        if (k.kind == kind) return k.name;
    }
    return "Widget";
}

// Both ways of failing give the same shape of result: no document and a text. A JSON error is
// reported by byte offset, as there is no widget path yet. The version may be left out, but when
// given it must be 1; designSize keeps its default if absent.
LayoutParseResult parseLayout(std::string_view json) {
    rapidjson::Document document;
    // Iterative parsing: a hostile file cannot run the parser out of stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (document.HasParseError()) {
        return {std::nullopt, "not JSON at byte " + std::to_string(document.GetErrorOffset()) + ": " +
                                  rapidjson::GetParseError_En(document.GetParseError())};
    }
    try {
        Reader top("layout");
        if (!document.IsObject()) top.refuse("", "the file must hold one object");
        LayoutDocument result;
        bool haveRoot = false;
        for (auto it = document.MemberBegin(); it != document.MemberEnd(); ++it) {
            std::string_view key(it->name.GetString(), it->name.GetStringLength());
            if (key == "version") {
                if (top.integer(it->value, "version") != kFormatVersion) top.refuse("version", "unsupported version");
            } else if (key == "designSize") {
                result.designSize = top.point(it->value, "designSize");
            } else if (key == "root") {
                result.root = readWidget(it->value, "root", 0);
                haveRoot = true;
            } else {
                top.refuse(std::string(key), "unknown key");
            }
        }
        // Needed because LayoutDocument already holds a default root, which would otherwise pass
        // for one that was read.
        if (!haveRoot) top.refuse("root", "the file has no root widget");
        return {std::move(result), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.message};
    }
}

}  // namespace engine::ui
