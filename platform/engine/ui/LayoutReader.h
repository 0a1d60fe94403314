#pragma once

#include <string>

#include "ui/LayoutDescription.h"
#include "ui/Widget.h"

namespace engine::ui {

/// Builds widget trees from layout files (docs/formats/layout.md) and finds widgets in them again.
class LayoutReader {
public:
    /// The tree of a layout file along the search paths. A missing or damaged file gives one log line and an empty
    /// Layout, never null; `loaded` (when given) says which.
    static Widget* load(const std::string& path, bool* loaded = nullptr);
    /// The tree of a layout file's text; `source` names it in the log.
    static Widget* loadFromText(const std::string& json, const std::string& source, bool* loaded = nullptr);
    static Widget* build(const WidgetDescription& description);

    /// The first widget of that name or tag in the tree below `root` (root included), depth first; null if none.
    static Widget* findByName(Node* root, const std::string& name);
    static Widget* findByTag(Node* root, int tag);
    template <class T>
    static T* find(Node* root, const std::string& name) {
        return dynamic_cast<T*>(findByName(root, name));
    }
};

}  // namespace engine::ui
