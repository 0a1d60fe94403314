/*
 * Checks and stores what the run was started with. A table of keys gives each key a kind and a
 * default; the kind selects the syntax test that a value must pass before it reaches the map, so
 * the typed getters can parse stored text again without reporting errors. Command line options go
 * to their own fields, while --config files fill the map. One mutex guards the map and the fields;
 * the syntax checks run outside it, and the getters return copies, so no caller holds a reference
 * into guarded data.
 */
#include "HostSettings.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace host {
namespace {

// The syntax a value must have, as tested by check. It does not change how the value is stored,
// which is text for all six.
enum class Kind { Host, Url, Key, Text, Number, Switch };

// One accepted key. An empty fallback means that the key starts out unset, not that it is set to
// empty text.
struct KeyRule {
    const char* key;
    Kind kind;
    const char* fallback;
};

// The framed client's scramble key. It was a constant of the client; it is a setting so that a server with
// another key can be reached, and keeps the constant as its default.
constexpr const char* kDefaultFrameKey = "0x5d2a97c1";

constexpr KeyRule kKeys[] = {
    {"score_server", Kind::Host, ""},
    {"catalogue_server", Kind::Host, ""},
    {"app_list_server", Kind::Host, ""},
    {"online_param_server", Kind::Host, ""},
    {"fallback_server", Kind::Host, ""},
    {"dns_resolver", Kind::Host, ""},
    {"config_url", Kind::Url, ""},
    // The share server, which hands out the share texts and links.
    {"share_server_url", Kind::Url, ""},
    // The link that shares carry. An address under example.org, so that a share has a link and raises no warning.
    {"share_url", Kind::Url, "https://example.org/hollow-pike"},
    {"ip_lookup_url", Kind::Url, ""},
    {"picture_storage_url", Kind::Url, ""},
    {"list_server_url", Kind::Url, ""},
    {"address_record_url", Kind::Url, ""},
    {"store_url", Kind::Url, ""},
    {"frame_key", Kind::Key, kDefaultFrameKey},
    {"host.channel", Kind::Text, "desktop"},
    // No store to rate in: the rating prompt stays hidden.
    {"host.version_type", Kind::Text, "HIDDEN_COMMENT0"},
    {"host.network", Kind::Text, "wifi"},
    {"host.privacy_url", Kind::Url, "https://example.org/hollow-pike/privacy"},
    {"host.share_mode", Kind::Number, "0"},
    {"host.video", Kind::Switch, "off"},
};

constexpr const char* kParamPrefix = "host.param.";

// Returns null for a key outside the table. Names under host.param. are not listed, so check has
// to deal with them before it looks here.
const KeyRule* findKey(const std::string& key) {
    for (const auto& rule : kKeys) {
        if (key == rule.key) return &rule;
    }
    return nullptr;
}

// Cuts white space at both ends, including the carriage return that a file with Windows line ends
// leaves after getline. Text of nothing but spaces becomes empty.
std::string trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// A host name or an IPv4 address: labels of letters, digits and '-', joined by dots. No port: ports are fixed.
bool isHostName(const std::string& text) {
    // A dot at either end would mean an empty label there; an empty label in the middle, as in
    // "a..b", is caught in the loop by its zero length.
    if (text.empty() || text.size() > 253 || text.front() == '.' || text.back() == '.') return false;
    size_t label = 0;
    for (char c : text) {
        if (c == '.') {
            if (label == 0) return false;
            label = 0;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') {
            // Counts the characters since the last dot: a label may have 63, and the 64th fails
            // the name.
            if (++label > 63) return false;
        } else {
            return false;
        }
    }
    return true;
}

bool isUrl(const std::string& text) {
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix = scheme;
        if (text.rfind(prefix, 0) != 0) continue;
        const std::string rest = text.substr(prefix.size());
        std::string authority = rest.substr(0, rest.find_first_of("/?#"));
        if (const auto colon = authority.rfind(':'); colon != std::string::npos) {
            const std::string port = authority.substr(colon + 1);
            // The order matters: stoi throws on text without digits and on numbers too large for
            // an int, so length and digits are tested first. "70000" passes both tests and fails
            // on the range.
            if (port.empty() || port.size() > 5 ||
                !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
                std::stoi(port) > 65535) {
                return false;
            }
            authority.resize(colon);
        }
        // The host rule also turns away a user name before '@' and an IPv6 address in brackets, as
        // neither fits its letters, digits, '-' and dots.
        if (!isHostName(authority)) return false;
        // The scan covers the whole text, since the path and query have not been looked at so far.
        return std::none_of(text.begin(), text.end(), [](char c) {
            return std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c));
        });
    }
    return false;
}

std::optional<uint32_t> parseKey(const std::string& text) {
    // The length bounds leave one to eight digits after the prefix, which is what fits in 32 bits,
    // so the sum below cannot overflow.
    if (text.size() < 3 || text.size() > 10 || (text.rfind("0x", 0) != 0 && text.rfind("0X", 0) != 0)) return {};
    uint32_t value = 0;
    for (size_t i = 2; i < text.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
        // Shifts the digits so far by one hex place and adds the new one: "0x1f" gives 1, then 1 *
        // 16 + 15 = 31. Letters were made lower case above, so one offset serves both cases.
        value = value * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return value;
}

std::optional<long long> parseNumber(const std::string& text, long long low, long long high) {
    // Twelve characters stay far below the limit of long long, so the loop needs no overflow test.
    if (text.empty() || text.size() > 12) return {};
    size_t i = text[0] == '-' ? 1 : 0;
    // A lone minus sign has no digits and is no number.
    if (i == text.size()) return {};
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return {};
        value = value * 10 + (text[i] - '0');
    }
    if (text[0] == '-') value = -value;
    // The range is inclusive at both ends. A negative number parses but is refused here when low
    // is 0.
    if (value < low || value > high) return {};
    return value;
}

}  // namespace

HostSettings& HostSettings::instance() {
    // Never destroyed: a worker let go at exit may still read it while the process ends.
    static auto* settings = new HostSettings;
    return *settings;
}

HostSettings::HostSettings() {
    reset();
}

void HostSettings::reset() {
    std::lock_guard lock(_mutex);
    _values.clear();
    for (const auto& rule : kKeys) {
        // Keys without a default are left out of the map, so a lookup finds nothing for them and
        // isSet answers false.
        if (*rule.fallback) _values[rule.key] = rule.fallback;
    }
    _dataFolder.clear();
    _language.clear();
    _seed.reset();
    _width = 0;
    _height = 0;
    _window = false;
    _verbose = false;
}

// Returns the reason a value is refused, or empty text when it is fine. It reads constants and its
// arguments alone and takes no lock, so set and loadFile can call it before they lock.
std::string HostSettings::check(const std::string& key, const std::string& value) const {
    // Online parameters have free names and their values are not checked; the one demand is a name
    // after the prefix.
    if (key.rfind(kParamPrefix, 0) == 0) {
        return key.size() > std::string(kParamPrefix).size() ? "" : "an online parameter needs a name";
    }
    const KeyRule* rule = findKey(key);
    if (!rule) return "unknown key \"" + key + "\"";
    switch (rule->kind) {
        case Kind::Host:
            // An empty value fails here and for URLs, so a server is left unset by omitting its
            // line, not by writing "score_server =".
            return isHostName(value) ? "" : key + " wants a host name or address without port, not \"" + value + "\"";
        case Kind::Url:
            return isUrl(value) ? "" : key + " wants an http or https URL, not \"" + value + "\"";
        case Kind::Key:
            return parseKey(value) ? ""
                                   : key + " wants 32 bits written as 0x and up to 8 hex digits, not \"" + value + "\"";
        case Kind::Number:
            return parseNumber(value, 0, 1000) ? "" : key + " wants a whole number, not \"" + value + "\"";
        case Kind::Switch:
            return value == "on" || value == "off" ? "" : key + " wants on or off, not \"" + value + "\"";
        case Kind::Text:
            return std::none_of(value.begin(), value.end(),
                                [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); })
                       ? ""
                       : key + " holds a control character";
    }
    return "";
}

std::string HostSettings::set(const std::string& key, const std::string& value) {
    if (auto reason = check(key, value); !reason.empty()) return reason;
    std::lock_guard lock(_mutex);
    _values[key] = value;
    return "";
}

std::string HostSettings::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return path + ": cannot be read";
    // Checked pairs wait here until the whole file has passed, so an error on a late line leaves
    // the settings as they were.
    std::vector<std::pair<std::string, std::string>> taken;
    std::string line;
    // Skipped lines are counted too, so the number in a message matches the one an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string text = trim(line);
        // A '#' starts a comment just at the beginning of a line; after a value it belongs to the
        // value.
        if (text.empty() || text[0] == '#') continue;
        const auto where = path + ":" + std::to_string(number) + ": ";
        const auto equals = text.find('=');
        if (equals == std::string::npos) return where + "expected key = value";
        const std::string key = trim(text.substr(0, equals));
        const std::string value = trim(text.substr(equals + 1));
        if (key.empty()) return where + "expected key = value";
        if (auto reason = check(key, value); !reason.empty()) return where + reason;
        taken.emplace_back(key, value);
    }
    std::lock_guard lock(_mutex);
    // One lock covers the whole batch, so a reader sees none or all of the file. If a key is
    // repeated, its last line wins, and a later file overrides an earlier one.
    for (auto& [key, value] : taken) _values[key] = value;
    return "";
}

// Takes the options from left to right and stops at the first error; options before it stay
// applied. A repeated option replaces the earlier value.
std::string HostSettings::parseArguments(const std::vector<std::string>& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--window" || name == "--verbose") {
            std::lock_guard lock(_mutex);
            (name == "--window" ? _window : _verbose) = true;
            continue;
        }
        if (name != "--data" && name != "--config" && name != "--lang" && name != "--seed" && name != "--size") {
            return "unknown option \"" + name + "\"";
        }
        if (i + 1 == arguments.size()) return name + " needs a value";
        // Moves past the value as well, so the loop does not read it as an option.
        const std::string& value = arguments[++i];
        // Handled before the lock below, because loadFile locks the same mutex, which is not
        // recursive and would deadlock.
        if (name == "--config") {
            if (auto error = loadFile(value); !error.empty()) return error;
            continue;
        }
        std::lock_guard lock(_mutex);
        if (name == "--data") {
            if (value.empty()) return "--data needs a folder";
            _dataFolder = value;
        } else if (name == "--lang") {
            if (value != "en" && value != "zh" && value != "zh-TW" && value != "ja" && value != "es") {
                return "--lang wants en, zh, zh-TW, ja or es, not \"" + value + "\"";
            }
            _language = value;
        } else if (name == "--seed") {
            const auto seed = parseNumber(value, 0, UINT32_MAX);
            if (!seed) return "--seed wants a whole number from 0 to 4294967295, not \"" + value + "\"";
            // The range check above makes this cast lossless.
            _seed = static_cast<uint32_t>(*seed);
        } else {
            const auto x = value.find('x');
            const auto width = x == std::string::npos ? std::nullopt : parseNumber(value.substr(0, x), 90, 8192);
            // The rest after the first 'x' must be one number: "720x1280" gives 720 and 1280,
            // while "720x1280x2" fails on "1280x2". Nothing is stored unless both sides pass.
            const auto height = x == std::string::npos ? std::nullopt : parseNumber(value.substr(x + 1), 160, 8192);
            if (!width || !height) return "--size wants WIDTHxHEIGHT in pixels, not \"" + value + "\"";
            _width = static_cast<int>(*width);
            _height = static_cast<int>(*height);
        }
    }
    return "";
}

std::string HostSettings::get(const std::string& key) const {
    std::lock_guard lock(_mutex);
    const auto found = _values.find(key);
    return found == _values.end() ? std::string() : found->second;
}

bool HostSettings::isSet(const std::string& key) const {
    std::lock_guard lock(_mutex);
    const auto found = _values.find(key);
    return found != _values.end() && !found->second.empty();
}

uint32_t HostSettings::frameKey() const {
    const auto key = parseKey(get("frame_key"));
    // The stored text passed the same parser in check, or is the default, so the second branch is
    // a fallback that keeps the dereference off an empty result.
    return key ? *key : *parseKey(kDefaultFrameKey);
}

int HostSettings::shareMode() const {
    // These bounds must match those for numbers in check; narrower ones here would turn an
    // accepted value into 0.
    const auto mode = parseNumber(get("host.share_mode"), 0, 1000);
    return mode ? static_cast<int>(*mode) : 0;
}

bool HostSettings::videoOn() const {
    return get("host.video") == "on";
}

std::optional<std::string> HostSettings::onlineParameter(const std::string& name) const {
    std::lock_guard lock(_mutex);
    // Looks in the map itself instead of calling get, which would make a missing parameter look
    // like an empty one.
    const auto found = _values.find(kParamPrefix + name);
    if (found == _values.end()) return {};
    return found->second;
}

std::string HostSettings::dataFolder() const {
    std::lock_guard lock(_mutex);
    return _dataFolder;
}

std::string HostSettings::language() const {
    std::lock_guard lock(_mutex);
    return _language;
}

std::optional<uint32_t> HostSettings::seed() const {
    std::lock_guard lock(_mutex);
    return _seed;
}

int HostSettings::windowWidth() const {
    std::lock_guard lock(_mutex);
    return _width;
}

int HostSettings::windowHeight() const {
    std::lock_guard lock(_mutex);
    return _height;
}

bool HostSettings::showWindow() const {
    std::lock_guard lock(_mutex);
    return _window;
}

bool HostSettings::verbose() const {
    std::lock_guard lock(_mutex);
    return _verbose;
}

std::vector<std::string> HostSettings::knownKeys() {
    std::vector<std::string> keys;
    // Written as config file lines, with nothing after the equals sign for keys that start unset.
    for (const auto& rule : kKeys) keys.push_back(std::string(rule.key) + " = " + rule.fallback);
    keys.push_back(std::string(kParamPrefix) + "NAME = ");
    return keys;
}

}  // namespace host
