#include "text/StringTable.h"

#include <pugixml.hpp>

#include "base/Log.h"
#include "storage/Files.h"

namespace engine {

std::optional<StringTable> StringTable::parse(const std::string& xml) {
    pugi::xml_document document;
    // No entity or doctype processing beyond XML's own five: the tables are plain texts.
    pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        ENGINE_WARN("string table: %s at byte %td", result.description(), result.offset);
        return std::nullopt;
    }
    pugi::xml_node root = document.document_element();
    if (!root) return std::nullopt;
    StringTable table;
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        // A value may be split by comments or CDATA sections; its pieces of text join.
        std::string text;
        for (pugi::xml_node piece : node.children()) {
            if (piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata) text += piece.value();
        }
        // The first element of a name wins.
        table._texts.emplace(node.name(), std::move(text));
    }
    return table;
}

std::optional<StringTable> StringTable::load(const std::string& name) {
    auto text = Files::instance().readText(name);
    if (!text) {
        noteMissingAsset(name);
        return std::nullopt;
    }
    auto table = parse(*text);
    if (!table) {
        ENGINE_WARN("string table %s is damaged", name.c_str());
        noteMissingAsset(name);
    }
    return table;
}

std::string StringTable::get(const std::string& key) const {
    auto found = _texts.find(key);
    return found == _texts.end() ? std::string() : found->second;
}

bool StringTable::has(const std::string& key) const {
    return _texts.count(key) != 0;
}

}  // namespace engine
