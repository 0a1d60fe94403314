#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

/// Texts under keys, read from a small XML file: the root element holds one element per key, named by the key, whose
/// text is the value. Packaged once per language, in the language folders of the search paths.
class StringTable {
public:
    /// The table in the file `name` found along the search paths. Nothing, with one log line, when it is missing or
    /// is not well-formed XML.
    static std::optional<StringTable> load(const std::string& name);
    static std::optional<StringTable> parse(const std::string& xml);

    /// The text of the first element named `key`; empty when there is none.
    std::string get(const std::string& key) const;
    bool has(const std::string& key) const;
    size_t size() const { return _texts.size(); }

private:
    std::map<std::string, std::string> _texts;
};

}  // namespace engine
